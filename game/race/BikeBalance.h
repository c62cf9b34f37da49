#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/CachedComponent.h"

namespace platform {
template <class T>
class TypeBinder;
class Rigidbody;
}  // namespace platform

class VehicleControl;

/// Keeps a bike on its two wheels. While a wheel touches the ground, a torque about the bike's
/// forward axis turns it toward the lean its turn needs, the angle at which gravity balances the
/// turn's pull (atan of the sideways acceleration over g, taking the smaller of the turn the front
/// wheel steers and the turn the bike makes, none when they disagree), answers gravity's and the turn's tipping, and damps its rolling. Standing still or
/// riding straight the target is upright. The front wheel is kept from steering tighter than the
/// deepest lean can balance. In the air it only turns the bike upright (with the body's own
/// inertia), so it lands on both wheels; `AirControl` looks after its pitch.
class BikeBalance : public platform::Behaviour {
    CURVED_COMPONENT(BikeBalance, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<BikeBalance>& b);

    /// The deepest lean asked for, degrees.
    float maxLean = 35.0f;
    /// How fast the target lean moves, degrees per second.
    float maxLeanRate = 90.0f;
    /// How fast (m/s) the tyres slide sideways while they pull the deepest lean's turn; the front
    /// wheel may steer that slip angle beyond the turn's own angle.
    float tyreSlip = 0.6f;
    /// Angular acceleration (rad/s²) per radian between the lean and its target.
    float stiffness = 250.0f;
    /// Angular acceleration (rad/s²) per rad/s of roll.
    float damping = 40.0f;
    /// The most the assist ever turns the bike by, rad/s².
    float maxAngularAcceleration = 120.0f;

    /// The lean (degrees, positive to the right) at which gravity balances a turn pulling the bike
    /// toward its right at `lateralAcceleration` m/s², within ±`maxLeanDegrees`.
    static float BalancedLean(float lateralAcceleration, float maxLeanDegrees);

    /// The sideways pull (m/s², positive to the right) the lean is set for: the part of the turn the
    /// front wheel steers (`steered`) that the bike really makes (`turning`), the smaller of the
    /// two where they agree, none where they pull opposite ways.
    static float AgreedPull(float steered, float turning);

    /// The steering lock (degrees) of a bike of `wheelbase` metres at `speed` m/s whose turn
    /// needs exactly `maxLeanDegrees`; the front wheel is held within it.
    static float SteerLimit(float speed, float wheelbase, float maxLeanDegrees);

    /// The bike's lean from upright, degrees, positive to the right.
    float lean() const;
    /// The lean the assist turned toward in the last step, degrees; it eases to upright while both
    /// wheels are off the ground.
    float targetLean() const { return target_; }

    void FixedUpdate() override;

private:
    float target_ = 0.0f;
    platform::CachedComponent<VehicleControl> vehicle_;
    platform::CachedComponent<platform::Rigidbody> body_;
};
