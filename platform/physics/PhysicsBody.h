#pragma once

#include <memory>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class btCollisionShape;
class btCompoundShape;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace platform {

class Collider;
class Rigidbody;

/// The Bullet object behind a Rigidbody (a compound of its colliders, centred on the centre of
/// mass) or behind one standalone collider (static, or a trigger that follows its body).
class PhysicsBody {
public:
    PhysicsBody(btDiscreteDynamicsWorld& world, Rigidbody& owner);
    PhysicsBody(btDiscreteDynamicsWorld& world, Collider& standalone);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    /// False while a standalone collider has no usable shape.
    bool hasBody() const { return body_ != nullptr; }
    btRigidBody& body() { return *body_; }
    const btRigidBody& body() const { return *body_; }
    /// The Rigidbody this object is, or follows (a trigger on a body); null when static.
    Rigidbody* rigidbody() const { return owner_; }
    /// The collider a contact on compound child `childIndex` belongs to.
    Collider* ColliderAt(int childIndex) const;
    bool isTrigger() const;
    bool isStandalone() const { return compound_ == nullptr; }

    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void MarkShapeDirty() { shapeDirty_ = true; }
    bool empty() const { return colliders_.empty(); }
    const std::vector<Collider*>& colliders() const { return colliders_; }
    /// World-space box around one attached collider's shape.
    Bounds BoundsOf(const Collider& collider) const;

    /// Rebuilds the shape if a collider was added, removed or changed.
    void RefreshShape();
    /// Before a step: shapes, mass, flags, layer and any pose the scene set.
    void PullFromScene(float dt);
    /// After a step: the simulated pose back into the scene.
    void PushToScene();
    /// Keeps the velocities going into the step: contacts report how fast the parties met.
    void RememberVelocity();
    /// Velocity at world point `point` as it was going into the step.
    Vector3 VelocityBeforeStep(Vector3 point) const;

    /// Object-space centre of mass currently used.
    Vector3 centerOfMass() const { return centerOfMass_; }
    Vector3 inertia() const { return inertia_; }
    void MoveTo(Vector3 position, Quaternion rotation);
    bool hasPendingMove() const { return moveRequested_; }
    Vector3 pendingPosition() const { return movePosition_; }
    Quaternion pendingRotation() const { return moveRotation_; }

private:
    void RebuildShape();
    void ApplyMass();
    void PlaceBody(Vector3 objectPosition, Quaternion objectRotation);
    void PullStandalone();

    btDiscreteDynamicsWorld& world_;
    Rigidbody* owner_ = nullptr;
    std::vector<Collider*> colliders_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    bool shapeDirty_ = true;
    Vector3 centerOfMass_;
    Vector3 inertia_;
    // What the body was built with, to notice field changes.
    float appliedMass_ = -1.0f;
    int appliedMode_ = -1;
    int appliedLayer_ = -1;
    // Pose last written to (or read from) the scene, to notice code moving the transform.
    Vector3 syncedPosition_;
    Quaternion syncedRotation_;
    Vector3 velocityBefore_;
    Vector3 spinBefore_;
    bool moveRequested_ = false;
    Vector3 movePosition_;
    Quaternion moveRotation_;
};

}  // namespace platform
