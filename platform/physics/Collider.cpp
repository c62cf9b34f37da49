/*
 * Enters the collider into the physics world when it is enabled and takes it out when disabled;
 * questions about its body or bounds go to the PhysicsBody in body_.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

void Collider::Bind(TypeBinder<Collider>& b) { b.Field("isTrigger", &Collider::isTrigger).Field("friction", &Collider::friction, 0, 10); }

Rigidbody* Collider::attachedRigidbody() const { return body_ ? body_->rigidbody() : nullptr; }

Bounds Collider::bounds() const {
    if (!body_) return Bounds(transform()->position(), Vector3::zero());
    return body_->BoundsOf(*this);
}

void Collider::Refresh() {
    PhysicsWorld* world = PhysicsWorld::Find();
    // A disabled collider is skipped, as OnEnable will add it later with its current fields.
    if (world && isActiveAndEnabled()) world->AddCollider(*this);
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }

void Collider::OnDisable() {
    // With no world there is nothing to leave.
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveCollider(*this);
}

}  // namespace platform
