/*
 * Passes a component's velocities, forces and moves on to the Bullet body that the physics world
 * provides on enable and takes back on disable. While body_ is null, reads fall back to zero
 * velocity, the transform or a stored value, and pushes and moves are dropped. Velocities and
 * forces reach Bullet at once and wake the body, whereas centre of mass and inertia are stored
 * here and mark the shape dirty, so they survive a disable.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

// Bullet takes a mass of zero to mean an immovable body; the lower limit for mass stays above it.
void Rigidbody::Bind(TypeBinder<Rigidbody>& b) {
    b.Field("mass", &Rigidbody::mass, 0.001, 1000000.0)
        .Field("drag", &Rigidbody::drag, 0, 1000)
        .Field("angularDrag", &Rigidbody::angularDrag, 0, 1000)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity, 0, 1000)
        .Field("freezeRotation", &Rigidbody::freezeRotation)
        .Field("bounciness", &Rigidbody::bounciness, 0, 1);
}

void Rigidbody::OnEnable() { body_ = &PhysicsWorld::Get().AddBody(*this); }

void Rigidbody::OnDisable() {
    // Find, unlike Get, does not create a world, so disabling a body after the world has gone does
    // not bring up a new one.
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveBody(*this);
    body_ = nullptr;
}

Vector3 Rigidbody::velocity() const { return body_ ? FromBullet(body_->body().getLinearVelocity()) : Vector3::zero(); }

void Rigidbody::SetVelocity(Vector3 value) {
    if (!body_) return;
    body_->body().setLinearVelocity(ToBullet(value));
    // Bullet does not move a sleeping body, so without this the new velocity would wait until
    // something else woke it.
    body_->body().activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? FromBullet(body_->body().getAngularVelocity()) : Vector3::zero();
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    if (!body_) return;
    body_->body().setAngularVelocity(ToBullet(value));
    body_->body().activate(true);
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    // The same centre again (a car's controller sets it every step) changes nothing: rebuilding
    // would take the body out of the world and throw its contacts away.
    if (centerOfMassSet_ && local == centerOfMass_) return;
    centerOfMass_ = local;
    centerOfMassSet_ = true;
    if (body_) body_->MarkShapeDirty();
}

void Rigidbody::ResetCenterOfMass() {
    // The vector stays as it was; clearing the flag is what lets a later SetCenterOfMass with that
    // same value through its equality check.
    centerOfMassSet_ = false;
    if (body_) body_->MarkShapeDirty();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (!body_) return transform()->TransformPoint(centerOfMass_);
    return FromBullet(body_->body().getCenterOfMassPosition());
}

Vector3 Rigidbody::inertiaTensor() const {
    // A set tensor wins over the body's own, even before the dirty shape has been rebuilt.
    if (inertiaTensorSet_ || !body_) return inertiaTensor_;
    return body_->inertia();
}

void Rigidbody::SetInertiaTensor(Vector3 value) {
    inertiaTensor_ = value;
    inertiaTensorSet_ = true;
    if (body_) body_->MarkShapeDirty();
}

namespace {

// Torque that gives `angular` acceleration to a body with this world inverse inertia.
btVector3 TorqueForAcceleration(const btRigidBody& body, const btVector3& angular) {
    const btMatrix3x3& inverse = body.getInvInertiaTensorWorld();
    // An axis that cannot turn has zero inverse inertia, which makes the matrix impossible to
    // invert; the result is then no torque on any axis.
    if (inverse.determinant() == 0.0f) return btVector3(0, 0, 0);
    // With an inverse inertia of 0.5 on each axis, an acceleration of 3 rad/s² needs a torque of
    // 6.
    return inverse.inverse() * angular;
}

}  // namespace

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!body_ || isKinematic) return;
    btRigidBody& body = body_->body();
    const btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: body.applyCentralForce(f); break;
        // Bullet divides by mass again, so the acceleration comes out the same for light and heavy
        // bodies: 3 m/s² at mass 2 is a force of 6.
        case ForceMode::Acceleration: body.applyCentralForce(f * mass); break;
        case ForceMode::Impulse: body.applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: body.applyCentralImpulse(f * mass); break;
    }
    body.activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) {
    AddForce(transform()->TransformDirection(localForce), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!body_ || isKinematic) return;
    btRigidBody& body = body_->body();
    const btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force: body.applyTorque(t); break;
        case ForceMode::Acceleration: body.applyTorque(TorqueForAcceleration(body, t)); break;
        case ForceMode::Impulse: body.applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: body.applyTorqueImpulse(TorqueForAcceleration(body, t)); break;
    }
    body.activate(true);
}

void Rigidbody::AddRelativeTorque(Vector3 localTorque, ForceMode mode) {
    AddTorque(transform()->TransformDirection(localTorque), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    if (!body_ || isKinematic) return;
    btRigidBody& body = body_->body();
    // Bullet expects the offset from the centre of mass in world axes, not the world point itself.
    const btVector3 arm = ToBullet(worldPoint) - body.getCenterOfMassPosition();
    // Mass scales the push as a whole, so the spin it causes still depends on the arm and the
    // body's inertia.
    const float scale = (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) ? mass : 1.0f;
    const btVector3 f = ToBullet(force) * scale;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body.applyForce(f, arm);
    } else {
        body.applyImpulse(f, arm);
    }
    body.activate(true);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (!body_) return Vector3::zero();
    const btRigidBody& body = body_->body();
    return FromBullet(body.getVelocityInLocalPoint(ToBullet(worldPoint) - body.getCenterOfMassPosition()));
}

Vector3 Rigidbody::position() const {
    if (!body_) return transform()->position();
    const btTransform& pose = body_->body().getWorldTransform();
    // Bullet's origin is the centre of mass, so the turned local offset is taken off to get the
    // object's origin: a body at height 5 with its centre 1 above the object's origin gives 4.
    return FromBullet(pose.getOrigin()) - FromBullet(pose.getRotation()) * body_->centerOfMass();
}

Quaternion Rigidbody::rotation() const {
    return body_ ? FromBullet(body_->body().getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::MovePosition(Vector3 target) {
    // MoveTo takes a full pose. Keeping the pending rotation lets MovePosition and MoveRotation
    // combine in either order before the move is carried out, instead of the second undoing the
    // first.
    if (body_) body_->MoveTo(target, body_->hasPendingMove() ? body_->pendingRotation() : rotation());
}

void Rigidbody::MoveRotation(Quaternion target) {
    if (body_) body_->MoveTo(body_->hasPendingMove() ? body_->pendingPosition() : position(), target);
}

void Rigidbody::WakeUp() {
    if (body_) body_->body().activate(true);
}

bool Rigidbody::IsSleeping() const { return body_ && !body_->body().isActive(); }

}  // namespace platform
