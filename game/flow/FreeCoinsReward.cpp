#include "game/flow/FreeCoinsReward.h"

#include "game/keys/ProgressKeys.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void FreeCoinsReward::Bind(TypeBinder<FreeCoinsReward>& b) {
    b.Field("reward", &FreeCoinsReward::reward).Method("Grant", &FreeCoinsReward::Grant);
}

void FreeCoinsReward::Grant() {
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, PlayerPrefs::GetInt(ProgressKeys::TotalCoin) + reward);
}
