#include "game/keys/ProgressKeys.h"

#include "platform/prefs/PlayerPrefs.h"

using platform::PlayerPrefs::GetInt;

bool Progress::IsCarOwned(int vehicleIndex) { return GetInt(ProgressKeys::PurchasedVehicle(vehicleIndex)) == 1; }

bool Progress::CanAfford(int price) { return GetInt(ProgressKeys::TotalCoin) >= price; }
