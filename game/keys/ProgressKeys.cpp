#include "game/keys/ProgressKeys.h"

#include "platform/prefs/PlayerPrefs.h"

using platform::PlayerPrefs::GetInt;
using platform::PlayerPrefs::SetInt;

bool Progress::IsCarOwned(int vehicleIndex) { return GetInt(ProgressKeys::PurchasedVehicle(vehicleIndex)) == 1; }

bool Progress::CanAfford(int price) { return GetInt(ProgressKeys::TotalCoin) >= price; }

void Progress::Reset(int carCount) {
    for (const char* key : {ProgressKeys::TotalCoin, ProgressKeys::CurrentCar, ProgressKeys::CurrentBike, ProgressKeys::CurrentLevel,
                            ProgressKeys::CurrentLevelNumber, ProgressKeys::LevelIndexNumber, ProgressKeys::Level}) {
        SetInt(key, 0);
    }
    for (int car = 0; car < carCount; ++car) SetInt(ProgressKeys::PurchasedVehicle(car), 0);
}
