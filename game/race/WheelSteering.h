#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
}

class VehicleCamera;

/// Steers the car with the on-screen steering wheel: whenever the wheel's published value
/// changes (a drag, or the spin back to centre), it is passed, clamped to full lock, to the
/// camera's steering operation. A wheel at rest leaves the steering to the other controls.
class WheelSteering : public platform::Behaviour {
    CURVED_COMPONENT(WheelSteering, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<WheelSteering>& b);

    platform::Ref<VehicleCamera> vehicleCamera;

    void Start() override;
    void Update() override;

private:
    float last_ = 0.0f;
};
