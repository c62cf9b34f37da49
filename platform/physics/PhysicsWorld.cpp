#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactEvents.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerPairs2D.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/engine/Engine.h"

namespace platform {

namespace {

// Rays longer than this are cut (an infinite end point would poison the ray maths).
constexpr float kLongestRay = 100000.0f;

class ClosestHit final : public btCollisionWorld::ClosestRayResultCallback {
public:
    ClosestHit(const btVector3& from, const btVector3& to, int layerMask, const btCollisionObject* ignore)
        : ClosestRayResultCallback(from, to), layerMask_(layerMask), ignore_(ignore) {
        // Bullet's default ray test against convex shapes is off by millimetres; wheels need exact.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == ignore_ || (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
        // The group holds the single layer bit set by PhysicsBody, so this is a plain layer test.
        // The ray has no group of its own to be checked against the object's mask.
        return (proxy->m_collisionFilterGroup & layerMask_) != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        onBoxFace = false;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    /// A hit found by our own test, nearer than any so far.
    void AddBoxHit(const btCollisionObject& object, float fraction, const btVector3& normal) {
        m_closestHitFraction = fraction;
        m_collisionObject = &object;
        m_hitNormalWorld = normal;
        m_hitPointWorld.setInterpolate3(m_rayFromWorld, m_rayToWorld, fraction);
        childIndex = -1;
        onBoxFace = true;
    }

    int childIndex = -1;
    /// The hit is exactly on a box's face (no rounded rim to correct).
    bool onBoxFace = false;

private:
    int layerMask_;
    const btCollisionObject* ignore_;
};

// Where a ray meets a box of a body's compound on an edge (boxes on their own are met exactly by
// RayEntersBox), the convex cast reports a point on the rounded rim, a few centimetres low, with
// a blend of the faces' normals tilted toward the side face; a wheel would take that as a slope
// rushing at it. Among the faces the point lies on, the one facing the ray most squarely is the
// one it met: the hit moves onto that face's plane and takes its normal.
void SnapToBoxFace(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
                   btVector3& point, btVector3& normal, float& fraction) {
    const btVector3 local = pose.invXform(point);
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 start = pose.invXform(from);
    const btVector3 ray = pose.invXform(to) - start;
    const float onFace = 2.0f * box.getMargin() + 1e-3f;
    int face = -1;
    float side = 0.0f;
    float bestFacing = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float sign = local[axis] >= 0.0f ? 1.0f : -1.0f;
        const float facing = -sign * ray[axis];
        if (std::fabs(std::fabs(local[axis]) - half[axis]) <= onFace && facing > bestFacing) {
            face = axis;
            side = sign;
            bestFacing = facing;
        }
    }
    if (face < 0) return;
    const float t = (side * half[face] - start[face]) / ray[face];
    if (!(t >= 0.0f && t <= 1.0f)) return;
    const btVector3 snapped = start + ray * t;
    for (int axis = 0; axis < 3; ++axis) {
        // The ray passes beside that face: it met the other one after all.
        if (axis != face && std::fabs(snapped[axis]) > half[axis] + onFace) return;
    }
    btVector3 localNormal(0, 0, 0);
    localNormal[face] = side;
    point = pose(snapped);
    normal = pose.getBasis() * localNormal;
    fraction = t;
}

// The box a ray hit, with its world pose, when it hit one.
const btBoxShape* HitBox(const btCollisionObject& object, int childIndex, btTransform& pose) {
    const btCollisionShape* shape = object.getCollisionShape();
    pose = object.getWorldTransform();
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
        pose = pose * compound->getChildTransform(childIndex);
        shape = compound->getChildShape(childIndex);
    }
    return shape->getShapeType() == BOX_SHAPE_PROXYTYPE ? static_cast<const btBoxShape*>(shape) : nullptr;
}

// Where the ray from `from` to `to` enters the box, as a fraction of the ray, with the normal of
// the face it enters by. The box is the full box the solver collides with, edges sharp; a ray that
// starts inside it hits nothing, as Bullet's convex cast reports. Where the ray crosses an edge the
// face it meets most squarely is the one entered.
bool RayEntersBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
                  float& fraction, btVector3& normal) {
    const btVector3 start = pose.invXform(from);
    const btVector3 ray = pose.invXform(to) - start;
    const btVector3 half = box.getHalfExtentsWithMargin();
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (ray[axis] == 0.0f) {
            if (std::fabs(start[axis]) > half[axis]) return false;
            continue;
        }
        const float a = (-half[axis] - start[axis]) / ray[axis];
        const float b = (half[axis] - start[axis]) / ray[axis];
        const float nearSide = std::min(a, b);
        if (nearSide > enter || (nearSide == enter && std::fabs(ray[axis]) > std::fabs(ray[face]))) {
            enter = nearSide;
            face = axis;
        }
        exit = std::min(exit, std::max(a, b));
    }
    if (face < 0 || !(enter <= exit) || !(enter >= 0.0f) || !(enter <= 1.0f)) return false;
    btVector3 localNormal(0, 0, 0);
    localNormal[face] = ray[face] > 0.0f ? -1.0f : 1.0f;
    fraction = enter;
    normal = pose.getBasis() * localNormal;
    return true;
}

// Walks the objects whose boxes the ray crosses, in Bullet's own order. Static boxes (the ground,
// walls, kerbs) are tested exactly here; everything else goes through Bullet's ray test.
class RayWalk final : public btBroadphaseRayCallback {
public:
    RayWalk(const btVector3& from, const btVector3& to, ClosestHit& result)
        : from_(btQuaternion::getIdentity(), from), to_(btQuaternion::getIdentity(), to), result_(result) {
        btVector3 direction = to - from;
        direction.normalize();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result_.m_closestHitFraction == 0.0f) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            float fraction = 1.0f;
            btVector3 normal;
            if (RayEntersBox(*static_cast<const btBoxShape*>(shape), object->getWorldTransform(), from_.getOrigin(),
                             to_.getOrigin(), fraction, normal) &&
                fraction < result_.m_closestHitFraction) {
                result_.AddBoxHit(*object, fraction, normal);
            }
        } else {
            btCollisionWorld::rayTestSingle(from_, to_, object, shape, object->getWorldTransform(), result_);
        }
        return true;
    }

private:
    btTransform from_;
    btTransform to_;
    ClosestHit& result_;
};

// Bodies are kept, and handed to Bullet, in the order their components were made, not in the
// order of their addresses: the solver's results depend on that order, and a run must come out
// the same whatever else the process did before.
struct InCreationOrder {
    bool operator()(const Object* a, const Object* b) const {
        return (a ? a->GetInstanceID() : 0) < (b ? b->GetInstanceID() : 0);
    }
};

}  // namespace

// Members end in reverse order: the bodies leave the Bullet world before it goes.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;

    std::map<const Rigidbody*, std::unique_ptr<PhysicsBody>, InCreationOrder> bodies;
    std::map<Collider*, std::unique_ptr<PhysicsBody>, InCreationOrder> standalone;
    std::vector<Collider*> unplaced;
    std::vector<WheelCollider*> wheels;
    // Wheels on the ground this step, per body; kept between steps so a step allocates nothing.
    std::vector<std::pair<const Rigidbody*, int>> wheelsDown;
    ContactEvents contacts;
    TriggerPairs2D triggers2D;

    /// Takes a collider out of whatever holds it and queues it to be placed again.
    void Unplace(Collider& collider) {
        if (collider.body_) {
            if (collider.body_->isStandalone()) {
                // The contact records have to drop the body before erasing the map entry destroys
                // it.
                contacts.Forget(*collider.body_);
                standalone.erase(&collider);
            } else {
                collider.body_->Detach(collider);
            }
            collider.body_ = nullptr;
        }
        // Keeps each collider in the queue once, however often it is registered or requeued before
        // the next UpdateShapes.
        if (std::find(unplaced.begin(), unplaced.end(), &collider) == unplaced.end()) unplaced.push_back(&collider);
    }

    /// This step's count of wheels on the ground for one body (a few cars: a short list).
    int& WheelsDown(const Rigidbody* body) {
        for (auto& [owner, count] : wheelsDown) {
            if (owner == body) return count;
        }
        return wheelsDown.emplace_back(body, 0).second;
    }

    /// Colliders within a body's object tree whose owner may change with it.
    void RequeueCollidersUnder(Rigidbody& rigidbody) {
        for (Collider* collider : rigidbody.GetComponentsInChildren<Collider>()) {
            // Only colliders already placed or queued are taken, so one that was never registered
            // does not slip into the world.
            if (collider->body_ || std::find(unplaced.begin(), unplaced.end(), collider) != unplaced.end()) {
                Unplace(*collider);
            }
        }
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    impl_->dynamics = std::make_unique<btDiscreteDynamicsWorld>(&impl_->dispatcher, &impl_->broadphase,
                                                                 &impl_->solver, &impl_->configuration);
    impl_->dynamics->setGravity(ToBullet(gravity_));
    impl_->dynamics->getSolverInfo().m_numIterations = 10;
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() { return Engine::Current().GetOrAddSystem<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<PhysicsWorld>() : nullptr;
}

btDiscreteDynamicsWorld& PhysicsWorld::dynamics() { return *impl_->dynamics; }

void PhysicsWorld::SetGravity(Vector3 value) {
    gravity_ = value;
    impl_->dynamics->setGravity(ToBullet(value));
}

PhysicsBody& PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    auto& slot = impl_->bodies[&rigidbody];
    slot = std::make_unique<PhysicsBody>(*impl_->dynamics, rigidbody);
    impl_->RequeueCollidersUnder(rigidbody);
    return *slot;
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    const auto it = impl_->bodies.find(&rigidbody);
    if (it == impl_->bodies.end()) return;
    PhysicsBody& body = *it->second;
    // A copy, because Unplace detaches each collider from the very list being walked. Triggers
    // following the body are collected first for the same reason: Unplace erases them from the
    // standalone map.
    std::vector<Collider*> affected = body.colliders();
    for (auto& [collider, riding] : impl_->standalone) {
        if (riding->rigidbody() == &rigidbody) affected.push_back(collider);
    }
    for (Collider* collider : affected) impl_->Unplace(*collider);
    // By now the colliders are queued, and the next UpdateShapes finds them another body or makes
    // them standalone.
    impl_->contacts.Forget(body);
    impl_->bodies.erase(it);
}

void PhysicsWorld::AddCollider(Collider& collider) { impl_->Unplace(collider); }

void PhysicsWorld::RemoveCollider(Collider& collider) {
    impl_->Unplace(collider);
    // Unplace has just queued the collider, so it must be taken out again or UpdateShapes would
    // bring it back.
    std::erase(impl_->unplaced, &collider);
    impl_->contacts.Forget(collider);
}

void PhysicsWorld::AddWheel(WheelCollider& wheel) { impl_->wheels.push_back(&wheel); }

void PhysicsWorld::RemoveWheel(WheelCollider& wheel) { std::erase(impl_->wheels, &wheel); }

void PhysicsWorld::AddCollider2D(Collider2D& collider) { impl_->triggers2D.Add(collider); }

void PhysicsWorld::RemoveCollider2D(Collider2D& collider) { impl_->triggers2D.Remove(collider); }

void PhysicsWorld::UpdateShapes() {
    std::vector<Collider*> pending;
    pending.swap(impl_->unplaced);
    for (Collider* collider : pending) {
        if (collider->body_) continue;
        Rigidbody* owner = collider->GetComponentInParent<Rigidbody>();
        const auto it = owner ? impl_->bodies.find(owner) : impl_->bodies.end();
        // An owner without an entry in the map counts as no owner. The new standalone body gets
        // its shape only at its first PullFromScene.
        if (it != impl_->bodies.end() && !collider->isTrigger) {
            it->second->Attach(*collider);
            collider->body_ = it->second.get();
        } else {
            auto& slot = impl_->standalone[collider];
            slot = std::make_unique<PhysicsBody>(*impl_->dynamics, *collider);
            collider->body_ = slot.get();
        }
    }
}

void PhysicsWorld::FixedStep(float dt) {
    UpdateShapes();
    for (auto& [collider, body] : impl_->standalone) body->PullFromScene(dt);
    for (auto& [rigidbody, body] : impl_->bodies) body->PullFromScene(dt);

    impl_->wheelsDown.clear();
    for (WheelCollider* wheel : impl_->wheels) {
        if (wheel->Probe(dt)) ++impl_->WheelsDown(wheel->attachedRigidbody());
    }
    for (WheelCollider* wheel : impl_->wheels) wheel->ApplyForces(dt, impl_->WheelsDown(wheel->attachedRigidbody()));

    for (auto& [rigidbody, body] : impl_->bodies) body->RememberVelocity();
    impl_->dynamics->stepSimulation(dt, 0);

    for (auto& [rigidbody, body] : impl_->bodies) body->PushToScene();
    impl_->contacts.Deliver(impl_->dispatcher);
    impl_->triggers2D.Deliver();
}

void PhysicsWorld::SyncShapes() {
    UpdateShapes();
    for (auto& [collider, body] : impl_->standalone) body->PullFromScene(0.0f);
    // Bodies only refresh their shapes here. A full pull would apply drag and use up requested
    // moves outside a step, and would divide by the zero dt for kinematic ones.
    for (auto& [rigidbody, body] : impl_->bodies) body->RefreshShape();
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit& hit,
                           const btCollisionObject* ignore) {
    const float length = direction.magnitude();
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return false;
    const float reach = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * (reach / length));
    ClosestHit result(from, to, layerMask, ignore);
    RayWalk walk(from, to, result);
    impl_->broadphase.rayTest(from, to, walk);
    if (!result.hasHit()) return false;
    const auto* body = static_cast<const PhysicsBody*>(result.m_collisionObject->getUserPointer());
    btVector3 point = result.m_hitPointWorld;
    btVector3 normal = result.m_hitNormalWorld;
    float fraction = result.m_closestHitFraction;
    btTransform boxPose;
    const btBoxShape* box = result.onBoxFace ? nullptr : HitBox(*result.m_collisionObject, result.childIndex, boxPose);
    if (box) {
        SnapToBoxFace(*box, boxPose, from, to, point, normal, fraction);
    }
    hit.point = FromBullet(point);
    hit.normal = Vector3::Normalize(FromBullet(normal));
    hit.distance = reach * fraction;
    hit.collider = body ? body->ColliderAt(result.childIndex) : nullptr;
    hit.rigidbody = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
    hit.transform = hit.collider ? hit.collider->transform() : nullptr;
    return true;
}

}  // namespace platform
