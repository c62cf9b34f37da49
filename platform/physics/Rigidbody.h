#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ForceMode.h"
#include "platform/scene/Behaviour.h"

namespace platform {

template <class T>
class TypeBinder;
class PhysicsBody;

/// A body moved by the physics world. Its shape is the compound of the colliders on its object
/// and on children that have no Rigidbody of their own (wheel colliders are not shapes).
/// Velocities and forces act on the Bullet body right away; fields are read every step.
class Rigidbody : public Behaviour {
    CURVED_COMPONENT(Rigidbody, Behaviour)

    static void Bind(TypeBinder<Rigidbody>& b);

    float mass = 1.0f;
    /// Linear drag: v is divided by (1 + dt·drag) every step.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Moved only by code (transform or MovePosition); pushes dynamic bodies, never pushed.
    bool isKinematic = false;
    /// Contacts and forces never turn the body; only code does (through its transform).
    bool freezeRotation = false;
    /// Angular speed limit in rad/s.
    float maxAngularVelocity = 7.0f;
    /// Share of the approach speed a contact gives back (0 to 1); a contact uses the product of
    /// both sides'.
    float bounciness = 0.0f;

    Vector3 velocity() const;
    void SetVelocity(Vector3 value);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 value);

    /// Centre of mass in the object's local space; computed from the colliders until set.
    Vector3 centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(Vector3 local);
    /// Forgets a set centre of mass and goes back to the one computed from the colliders.
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    /// Principal moments of inertia (kg·m²) about the centre of mass; computed until set.
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(Vector3 value);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 localTorque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    /// Velocity of the body's material point at `worldPoint`.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    /// Position and rotation of the object as the physics world has it.
    Vector3 position() const;
    Quaternion rotation() const;
    /// Kinematic bodies travel there during the next step (pushing what is in the way);
    /// dynamic bodies are placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void WakeUp();
    bool IsSleeping() const;

    /// The Bullet side of this body; null while the component is disabled.
    PhysicsBody* physicsBody() const { return body_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsBody;
    PhysicsBody* body_ = nullptr;
    Vector3 centerOfMass_;
    bool centerOfMassSet_ = false;
    Vector3 inertiaTensor_;
    bool inertiaTensorSet_ = false;
};

}  // namespace platform
