#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/engine/EngineSystem.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace platform {

class Collider;
class Collider2D;
class PhysicsBody;
class Rigidbody;
class WheelCollider;

/// The engine system that owns the Bullet world. Created when the first body or collider wakes;
/// one step per fixed step: scene → Bullet sync, wheels, step, Bullet → scene sync, contact and
/// trigger callbacks, 2D triggers.
class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The current engine's world, created on first use.
    static PhysicsWorld& Get();
    /// The current engine's world if there is one.
    static PhysicsWorld* Find();

    void FixedStep(float dt) override;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 value);

    /// Closest hit on layers in `layerMask`, skipping triggers and `ignore` (may be null), against
    /// the shapes as they stand (see SyncShapes).
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit& hit,
                 const btCollisionObject* ignore = nullptr);

    btDiscreteDynamicsWorld& dynamics();

    // Registration by the components as they are enabled and disabled. Adding a collider again
    // rebuilds it.
    PhysicsBody& AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddWheel(WheelCollider& wheel);
    void RemoveWheel(WheelCollider& wheel);
    void AddCollider2D(Collider2D& collider);
    void RemoveCollider2D(Collider2D& collider);
    /// Places colliders whose owner may have changed (after registrations) before the next use.
    void UpdateShapes();
    /// Brings every shape and static pose up to date with the scene, for queries between steps.
    void SyncShapes();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace platform
