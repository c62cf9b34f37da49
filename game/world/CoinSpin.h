#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// Turns its object about the vertical and bobs it gently, from where it was placed: a coin that
/// catches the light as it spins.
class CoinSpin : public platform::Behaviour {
    CURVED_COMPONENT(CoinSpin, platform::Behaviour)
    static void Bind(platform::TypeBinder<CoinSpin>& b);

    float DegreesPerSecond = 150.0f;
    /// Metres up and down around the placed height.
    float Bob = 0.12f;
    float BobsPerSecond = 0.8f;

    void Start() override;
    void Update() override;

private:
    platform::Vector3 restPosition_;
    float phase_ = 0.0f;
};
