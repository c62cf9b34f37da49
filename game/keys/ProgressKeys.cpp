/*
 * Reads and writes progress straight in PlayerPrefs: coins, owned cars, the chosen vehicle and the
 * open levels. No copy is held here, so each call works from the store. A choice takes two keys,
 * index and kind, which Chosen reads together; RecordLevelStarted writes the two keys that
 * UnlockedUpTo compares.
 */
#include "game/keys/ProgressKeys.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "game/keys/LevelRecords.h"
#include "game/keys/SceneNumbering.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"

using platform::PlayerPrefs::GetInt;
using platform::PlayerPrefs::SetInt;

bool Progress::IsCarOwned(int vehicleIndex) { return GetInt(ProgressKeys::PurchasedVehicle(vehicleIndex)) == 1; }

bool Progress::CanAfford(int price) { return GetInt(ProgressKeys::TotalCoin) >= price; }

int Progress::AddCoins(int amount) {
    // Added in 64 bits, because the sum of two ints could overflow before the clamp sees it:
    // 2147483647 plus 10 stays 2147483647. A negative amount lowers the balance, with no stop at
    // zero.
    const int64_t sum = static_cast<int64_t>(GetInt(ProgressKeys::TotalCoin)) + amount;
    const int balance = static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    SetInt(ProgressKeys::TotalCoin, balance);
    return balance;
}

// The bike index is left alone, so each showroom keeps its own last choice while the kind decides
// which one counts.
void Progress::ChooseCar(int vehicleIndex) {
    SetInt(ProgressKeys::CurrentCar, vehicleIndex);
    SetInt(ProgressKeys::LastVehicleKind, static_cast<int>(VehicleKind::Car));
}

void Progress::ChooseBike(int bikeIndex) {
    SetInt(ProgressKeys::CurrentBike, bikeIndex);
    SetInt(ProgressKeys::LastVehicleKind, static_cast<int>(VehicleKind::Bike));
}

ChosenVehicle Progress::Chosen() {
    // Any value but the bike's reads as a car: a damaged key never leaves the player without one.
    if (GetInt(ProgressKeys::LastVehicleKind) == static_cast<int>(VehicleKind::Bike)) {
        return {VehicleKind::Bike, GetInt(ProgressKeys::CurrentBike)};
    }
    return {VehicleKind::Car, GetInt(ProgressKeys::CurrentCar)};
}

int Progress::VehicleInRange(const char* key, int index, int count) {
    // With 5 vehicles, index 4 passes and 5 falls through to vehicle 0.
    if (count <= 0 || (index >= 0 && index < count)) return index;
    platform::LogError(std::string("\"") + key + "\" holds " + std::to_string(index) + ", not one of the " +
                       std::to_string(count) + " vehicles here; using vehicle 0");
    return 0;
}

void Progress::Reset(int carCount, int levelCount) {
    for (const char* key : {ProgressKeys::TotalCoin, ProgressKeys::CurrentCar, ProgressKeys::CurrentBike, ProgressKeys::CurrentLevel,
                            ProgressKeys::CurrentLevelNumber, ProgressKeys::LevelIndexNumber, ProgressKeys::Level,
                            ProgressKeys::HighestLevelStarted, ProgressKeys::LastVehicleKind}) {
        SetInt(key, 0);
    }
    // Flags at `carCount` and above are not touched, so the count must cover the whole car list. A
    // `levelCount` of 0 likewise leaves the level records as they are.
    for (int car = 0; car < carCount; ++car) SetInt(ProgressKeys::PurchasedVehicle(car), 0);
    LevelRecords::Clear(levelCount);
}

void Progress::RecordLevelStarted(int buildIndex, int levelCount) {
    // Only levels are progress: the test track carries the driving rig too, and its index would
    // open every level on the map.
    if (!SceneNumbering::IsLevel(buildIndex, levelCount)) return;
    SetInt(ProgressKeys::CurrentLevelNumber, buildIndex);
    // The last level may go down but the highest only rises: starting level 5 and then 2 stores 2
    // and 5, and UnlockedUpTo still gives 5.
    if (buildIndex > GetInt(ProgressKeys::HighestLevelStarted)) SetInt(ProgressKeys::HighestLevelStarted, buildIndex);
}

int Progress::UnlockedUpTo() {
    return std::max(GetInt(ProgressKeys::CurrentLevelNumber), GetInt(ProgressKeys::HighestLevelStarted));
}
