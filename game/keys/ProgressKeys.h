#pragma once

#include <string>

/// The preference keys that hold the player's progress. Every screen names keys through these.
namespace ProgressKeys {
inline constexpr const char* TotalCoin = "Total_Coin";
inline constexpr const char* CurrentCar = "Current_Car";
inline constexpr const char* CurrentBike = "Current_Bike";
inline constexpr const char* CurrentLevel = "Current_level";
inline constexpr const char* CurrentLevelNumber = "Current_Level_number";
inline constexpr const char* LevelIndexNumber = "Level_index_number";
inline constexpr const char* Level = "Level";
/// Our own key: the highest level build index ever started. "Current_Level_number" follows the
/// level started last, so replaying an early level would lock the later ones again; the level
/// map unlocks up to the larger of the two.
inline constexpr const char* HighestLevelStarted = "Highest_Level_started";
/// Our own key: which showroom the player chose from last, a `VehicleKind` (0 car, 1 bike). The
/// bike showroom stores "Current_Bike" and the garage "Current_Car"; this says which of the two a
/// level spawns.
inline constexpr const char* LastVehicleKind = "Last_Vehicle_Kind";

/// Ownership flag of one car: "PrchasedVehicle" followed by the decimal index (car 12:
/// "PrchasedVehicle12"). The misspelling is the stored key and must stay.
inline std::string PurchasedVehicle(int vehicleIndex) { return "PrchasedVehicle" + std::to_string(vehicleIndex); }
}  // namespace ProgressKeys

/// What the player rides into a level.
enum class VehicleKind : int { Car = 0, Bike = 1 };

struct ChosenVehicle {
    VehicleKind kind = VehicleKind::Car;
    int index = 0;
};

/// Reads and writes of the progress the game relies on; a key never written reads 0.
namespace Progress {
/// A car is owned exactly when its flag holds 1.
bool IsCarOwned(int vehicleIndex);
/// The balance covers the price (equal counts).
bool CanAfford(int price);
/// Adds `amount` to "Total_Coin" and returns the new balance, held at the ends of the 32-bit range
/// rather than wrapping round (a balance read clamped from a larger stored number stays as stored).
int AddCoins(int amount);
/// The player took a car (garage, purchase or claim): it is current and levels spawn cars.
void ChooseCar(int vehicleIndex);
/// The player took a bike in the bike showroom: it is current and levels spawn bikes.
void ChooseBike(int bikeIndex);
/// The kind chosen last and its current index; a fresh install rides car 0.
ChosenVehicle Chosen();
/// The stored `index` under `key` ("Current_Car" or "Current_Bike") when it names one of `count`
/// vehicles; otherwise vehicle 0, with a line: the store can hold anything (a list shortened
/// since, another program), and no level or showroom may start without a vehicle. The stored
/// value stays until the player chooses. An empty list has no vehicle 0: `index` is returned.
int VehicleInRange(const char* key, int index, int count);
/// Back to a fresh install: every progress key written 0 (none deleted), with the ownership
/// flags of cars 0 .. carCount-1 and the best times and stars of levels 1 .. levelCount.
/// Settings are kept.
void Reset(int carCount, int levelCount = 0);
/// A scene with the driving rig has started. When it is one of the build list's `levelCount`
/// levels, "Current_Level_number" takes its index and an index above the highest so far is kept as
/// the new highest; any other scene (the test track) writes nothing.
void RecordLevelStarted(int buildIndex, int levelCount);
/// The build index up to which levels are open: the larger of the level started last and the
/// highest ever started.
int UnlockedUpTo();
}  // namespace Progress
