/*
 * Forwards static physics queries and gravity settings to the current engine's PhysicsWorld.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Between steps, newly registered colliders and moved standalone ones reach Bullet through
    // this call, so it has to precede the ray test.
    world.SyncShapes();
    return world.Raycast(origin, direction, maxDistance, layerMask, hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask);
}

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }

void Physics::SetGravity(Vector3 value) { PhysicsWorld::Get().SetGravity(value); }

}  // namespace platform
