#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
}

class SteeringWheel;

/// Sits on the wheel image and, while enabled, spins the wheel's accumulated turn back to zero
/// at the wheel's spin-back speed, then switches itself off.
class SteeringWheelRotateBack : public platform::Behaviour {
    CURVED_COMPONENT(SteeringWheelRotateBack, platform::Behaviour)
    static void Bind(platform::TypeBinder<SteeringWheelRotateBack>& b);

    platform::Ref<SteeringWheel> steeringWheel;

    void Update() override;

private:
    void ShowTurn(float rotation);
};
