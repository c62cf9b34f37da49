#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// Coins for watching the garage's free-coins ad. The scene binds `Grant` to the ads controller's
/// ad-closed event, which fires once for each ad that was shown; when no ad was ready nothing is
/// shown, nothing closes and nothing is granted.
class FreeCoinsReward : public platform::Behaviour {
    CURVED_COMPONENT(FreeCoinsReward, platform::Behaviour)
    static void Bind(platform::TypeBinder<FreeCoinsReward>& b);

    int reward = 200;

    void Grant();
};
