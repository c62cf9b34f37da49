#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/CachedComponent.h"

namespace platform {
template <class T>
class TypeBinder;
class Rigidbody;
}  // namespace platform

class VehicleControl;

/// While the car touches nothing at all (no wheel on the ground, the body against nothing), a
/// small torque turns the body back toward
/// level (pitch and roll only, the heading is left alone) and calms its tumbling, so a car
/// leaving a ramp crooked still comes down on its wheels. Arcade players expect it; it is far
/// too weak to matter once a wheel is down, and it does nothing then.
class AirControl : public platform::Behaviour {
    CURVED_COMPONENT(AirControl, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<AirControl>& b);

    /// Angular acceleration (rad/s²) per radian of tilt from level.
    float levelling = 6.0f;
    /// Angular acceleration (rad/s²) per rad/s of pitch and roll spin.
    float damping = 3.0f;
    /// The most the correction ever turns the body by, rad/s².
    float maxAngularAcceleration = 6.0f;

    bool airborne() const { return airborne_; }

    void FixedUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnCollisionStay(const platform::Collision& collision) override;

private:
    bool airborne_ = false;
    // Set by the body's contacts of the last step; a car lying on its roof is not in the air.
    bool bodyTouching_ = false;
    platform::CachedComponent<VehicleControl> vehicle_;
    platform::CachedComponent<platform::Rigidbody> body_;
};
