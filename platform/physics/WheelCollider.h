#pragma once

#include <algorithm>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/JointSpring.h"
#include "platform/physics/WheelFrictionCurve.h"
#include "platform/physics/WheelHit.h"
#include "platform/scene/Behaviour.h"

namespace platform {

template <class T>
class TypeBinder;
class Rigidbody;

/// A ray-cast wheel on the Rigidbody found in its parents: suspension along the contact normal,
/// tyre forces from two friction curves capped at `gripLimit` times the load, a spinning wheel
/// driven by motor and brake torque. The suspension top is `center`; the wheel hangs up to
/// `suspensionDistance` below it along the body's down axis.
class WheelCollider : public Behaviour {
    CURVED_COMPONENT(WheelCollider, Behaviour)

    static void Bind(TypeBinder<WheelCollider>& b);

    float mass = 20.0f;
    float radius = 0.5f;
    /// Rolling resistance of the wheel's own spin, in N·m per rad/s.
    float wheelDampingRate = 0.25f;
    float suspensionDistance = 0.3f;
    /// Forces act this far above the contact point, along the suspension.
    float forceAppPointDistance = 0.0f;
    Vector3 center;
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction;
    /// Combined tyre force never exceeds gripLimit × load: the curves are coefficients, and the
    /// game writes large ones.
    float gripLimit = 1.5f;
    float motorTorque = 0.0f;
    /// Always against the spin; a brake that would reverse the wheel locks it instead.
    float brakeTorque = 0.0f;
    /// Degrees about the suspension axis, positive to the right.
    float steerAngle = 0.0f;

    float rpm() const;
    bool isGrounded() const { return grounded_; }
    bool GetGroundHit(WheelHit& hit) const;
    /// Wheel centre and rotation (steer, then spin) in world space.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    /// Share of the body's weight this wheel's spring carries (kg), from the last step's load.
    float sprungMass() const { return sprungMass_; }
    /// Share of the suspension travel in use after the last step: 0 fully out (or in the air),
    /// 1 at the stop.
    float compression() const { return grounded_ && suspensionDistance > 0.0f ? compression_ / suspensionDistance : 0.0f; }
    Rigidbody* attachedRigidbody() const;

    /// First half of a physics step: looks for the ground. True when the wheel will push on it
    /// this step (in reach of the suspension, or about to hit it while falling).
    bool Probe(float dt);
    /// Second half: suspension and tyre forces on the body. `touchingWheels` is how many wheels of
    /// the body push on the ground this step; they share the body's mass between them.
    void ApplyForces(float dt, int touchingWheels);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Contact;
    float spinInertia() const { return std::max(0.5f * mass * radius * radius, 1e-4f); }
    float SuspensionLoad(const Contact& contact, float dt);
    /// Tyre force along the heading; spins the wheel (or locks it) as it goes.
    float DriveForce(const Contact& contact, float load, bool slow, float dt, bool& locked);
    float SideForce(const Contact& contact, float load, bool slow, float dt) const;
    /// The wheel in the air: motor and brake against its own inertia and bearing drag.
    void SpinFree(float dt);

    Rigidbody* body_ = nullptr;
    bool grounded_ = false;
    WheelHit hit_;
    float compression_ = 0.0f;
    float angularVelocity_ = 0.0f;
    float spinAngle_ = 0.0f;
    float sprungMass_ = 0.0f;
    // Probe result before forces: distance from the suspension top down to the ground.
    float groundDistance_ = 0.0f;
    bool hasGround_ = false;
};

}  // namespace platform
