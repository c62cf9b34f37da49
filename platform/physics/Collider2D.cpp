/*
 * Enters a flat collider into the physics world when it is enabled and takes it out again when it
 * is disabled.
 */
#include "platform/physics/Collider2D.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

void Collider2D::Bind(TypeBinder<Collider2D>& b) {
    b.Field("isTrigger", &Collider2D::isTrigger).Field("offset", &Collider2D::offset);
}

void Collider2D::OnEnable() { PhysicsWorld::Get().AddCollider2D(*this); }

void Collider2D::OnDisable() {
    // Does nothing when no world exists.
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveCollider2D(*this);
}

}  // namespace platform
