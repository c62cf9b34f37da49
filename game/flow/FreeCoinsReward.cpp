/*
 * Pays the reward through a flag that AdOpened raises and Grant lowers before paying, so a second
 * Grant in a row adds nothing.
 */
#include "game/flow/FreeCoinsReward.h"

#include "game/keys/ProgressKeys.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void FreeCoinsReward::Bind(TypeBinder<FreeCoinsReward>& b) {
    b.Field("reward", &FreeCoinsReward::reward, 0, 1000000).Method("AdOpened", &FreeCoinsReward::AdOpened).Method("Grant", &FreeCoinsReward::Grant);
}

void FreeCoinsReward::Grant() {
    if (!adOnScreen_) return;
    adOnScreen_ = false;
    Progress::AddCoins(reward);
}
