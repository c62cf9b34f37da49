#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/CachedComponent.h"

namespace platform {
template <class T>
class TypeBinder;
class WheelCollider;
}  // namespace platform

class VehicleControl;

/// Anti-roll bars on both axles of the car's VehicleControl: when one wheel of an axle is
/// pressed in further than the other, the bar lifts the low side and pulls the high side down,
/// so the body leans less in turns and over kerbs without stiffening the ride over bumps that
/// meet both wheels.
class AntiRollBar : public platform::Behaviour {
    CURVED_COMPONENT(AntiRollBar, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<AntiRollBar>& b);

    /// Newtons per whole suspension travel of difference between the two wheels of an axle.
    float stiffness = 5000.0f;

    void FixedUpdate() override;

private:
    void Brace(platform::WheelCollider& right, platform::WheelCollider& left) const;

    platform::CachedComponent<VehicleControl> vehicle_;
};
