#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// Coins for watching the garage's free-coins ad. The scene binds `AdOpened` to the ads
/// controller's ad-opening event and `Grant` to its ad-closed event: the reward is paid when an
/// ad that opened closes, once for that ad even if a close is reported twice. When no ad was
/// ready nothing opens, so nothing is paid.
class FreeCoinsReward : public platform::Behaviour {
    CURVED_COMPONENT(FreeCoinsReward, platform::Behaviour)
    static void Bind(platform::TypeBinder<FreeCoinsReward>& b);

    int reward = 200;

    void AdOpened() { adOnScreen_ = true; }
    void Grant();

private:
    bool adOnScreen_ = false;
};
