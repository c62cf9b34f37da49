/*
 * Forwards scene-wide physics queries and gravity to the current engine's PhysicsWorld. The ray
 * queries call SyncShapes first, so colliders added or altered since the last step are placed
 * before the ray is cast.
 */
#include "platform/physics/Physics.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>


#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncShapes();
    return world.Raycast(origin, direction, maxDistance, layerMask, hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask);
}

bool Physics::RaycastPast(const Rigidbody* own, Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                          int layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncShapes();
    const PhysicsBody* body = own ? own->physicsBody() : nullptr;
    // Stays null when there is no body to pass through, and then the world skips nothing on that
    // account. The pointer is borrowed for this one call.
    const btCollisionObject* skipped = body && body->hasBody() ? &body->body() : nullptr;
    return world.Raycast(origin, direction, maxDistance, layerMask, hit, skipped);
}

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }

void Physics::SetGravity(Vector3 value) { PhysicsWorld::Get().SetGravity(value); }

}  // namespace platform
