#pragma once

#include "platform/scene/Behaviour.h"

/// Shows the coin balance in the Text on its object, refreshed every frame from the saved progress.
class CoinBalance : public platform::Behaviour {
    CURVED_COMPONENT(CoinBalance, platform::Behaviour)

public:
    void Update() override;
};
