/*
 * Keeps one Bullet rigid body in step with the scene, either for a Rigidbody with a compound of
 * its colliders or for a single standalone collider. Around a simulation step, PullFromScene
 * applies shape, settings and pose changes, RememberVelocity stores the incoming velocities, and
 * PushToScene writes the simulated pose back. The synced pose is shared by both directions: a
 * transform that differs from it was moved by other code. Bullet's origin for a compound body is
 * the centre of mass, so poses are converted by centerOfMass_ on the way in and out.
 */
#include "platform/physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

enum Mode { Static, Dynamic, Kinematic };

btTransform MakeTransform(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// Volume of the shape's axis-aligned box in the root's frame, used as its weight in the centre of
// mass. The floor keeps the weight above zero, so a flat shape cannot cause a division by zero.
float ShapeVolume(const btCollisionShape& shape, const btTransform& at) {
    btVector3 lo, hi;
    shape.getAabb(at, lo, hi);
    const btVector3 size = hi - lo;
    return std::max(size.x() * size.y() * size.z(), 1e-9f);
}

// The layer is wrapped to 0..31 before shifting: layer 3 gives 8, and 33 wraps to 1 and gives 2.
int LayerGroup(const GameObject& object) { return static_cast<int>(1u << (static_cast<unsigned>(object.layer) & 31u)); }

}  // namespace

// The body enters the world with an empty compound; shapeDirty_ starts true, so the first
// RefreshShape builds its children.
PhysicsBody::PhysicsBody(btDiscreteDynamicsWorld& world, Rigidbody& owner) : world_(world), owner_(&owner) {
    compound_ = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(owner.mass, nullptr, compound_.get());
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    syncedPosition_ = owner.transform()->position();
    syncedRotation_ = owner.transform()->rotation();
    body_->setWorldTransform(MakeTransform(syncedPosition_, syncedRotation_));
    body_->setDamping(0.0f, 0.0f);
    world_.addRigidBody(body_.get(), LayerGroup(*owner.gameObject()), -1);
    appliedLayer_ = owner.gameObject()->layer;
}

PhysicsBody::PhysicsBody(btDiscreteDynamicsWorld& world, Collider& standalone) : world_(world) {
    colliders_.push_back(&standalone);
    owner_ = standalone.isTrigger ? standalone.GetComponentInParent<Rigidbody>() : nullptr;
    if (owner_ && !owner_->isActiveAndEnabled()) owner_ = nullptr;
}

PhysicsBody::~PhysicsBody() {
    if (body_) world_.removeRigidBody(body_.get());
}

Collider* PhysicsBody::ColliderAt(int childIndex) const {
    if (isStandalone()) return colliders_.front();
    // An index outside the list, such as the -1 a ray hit may carry, falls back to the first
    // collider.
    if (childIndex < 0 || childIndex >= static_cast<int>(colliders_.size())) {
        return colliders_.empty() ? nullptr : colliders_.front();
    }
    return colliders_[static_cast<size_t>(childIndex)];
}

bool PhysicsBody::isTrigger() const { return isStandalone() && colliders_.front()->isTrigger; }

void PhysicsBody::Attach(Collider& collider) {
    colliders_.push_back(&collider);
    shapeDirty_ = true;
}

void PhysicsBody::Detach(Collider& collider) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
    shapeDirty_ = true;
}

Bounds PhysicsBody::BoundsOf(const Collider& collider) const {
    btVector3 lo, hi;
    if (isStandalone()) {
        body_->getCollisionShape()->getAabb(body_->getWorldTransform(), lo, hi);
    } else {
        const auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
        const int index = static_cast<int>(it - colliders_.begin());
        if (index >= compound_->getNumChildShapes()) return Bounds(collider.transform()->position(), Vector3::zero());
        compound_->getChildShape(index)->getAabb(body_->getWorldTransform() * compound_->getChildTransform(index), lo,
                                                 hi);
    }
    Bounds result;
    result.SetMinMax(FromBullet(lo), FromBullet(hi));
    return result;
}

void PhysicsBody::RebuildShape() {
    shapeDirty_ = false;
    if (isStandalone()) {
        Collider& collider = *colliders_.front();
        // Bullet holds raw pointers, so the body leaves the world and is destroyed before the
        // shape it refers to.
        if (body_) world_.removeRigidBody(body_.get());
        body_.reset();
        shapes_.clear();
        std::unique_ptr<btCollisionShape> shape = collider.CreateShape(collider.transform()->lossyScale(), false);
        if (!shape) return;
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape.get());
        body_ = std::make_unique<btRigidBody>(info);
        body_->setUserPointer(this);
        int flags = body_->getCollisionFlags();
        if (collider.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (owner_) {
            // A trigger riding on a body is moved by us every step.
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            body_->setActivationState(DISABLE_DEACTIVATION);
        }
        body_->setCollisionFlags(flags);
        body_->setFriction(collider.friction);
        shapes_.push_back(std::move(shape));
        syncedPosition_ = collider.transform()->position() + Vector3::up() * 1e30f;  // forces placement
        appliedLayer_ = collider.gameObject()->layer;
        world_.addRigidBody(body_.get(), LayerGroup(*collider.gameObject()), -1);
        PullStandalone();
        return;
    }

    while (compound_->getNumChildShapes() > 0) compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
    // Cleared after the children are removed, since the compound does not own the shapes it points
    // to.
    shapes_.clear();
    Transform& root = *owner_->transform();
    const Quaternion toLocal = Quaternion::Inverse(root.rotation());
    std::vector<btTransform> placements;
    std::vector<Collider*> kept;
    for (Collider* collider : colliders_) {
        Transform& t = *collider->transform();
        std::unique_ptr<btCollisionShape> shape = collider->CreateShape(t.lossyScale(), true);
        if (!shape) continue;
        const Vector3 worldCenter = t.position() + t.rotation() * Vector3::Scale(collider->shapeCenter(), t.lossyScale());
        placements.push_back(MakeTransform(toLocal * (worldCenter - root.position()), toLocal * t.rotation()));
        shapes_.push_back(std::move(shape));
        kept.push_back(collider);
    }
    // Colliders without a usable shape stay attached but sit after the shaped ones.
    for (Collider* collider : colliders_) {
        if (std::find(kept.begin(), kept.end(), collider) == kept.end()) kept.push_back(collider);
    }
    // Compound child i must be colliders_[i], because ColliderAt and BoundsOf look colliders up by
    // child index.
    colliders_ = kept;
    centerOfMass_ = owner_->centerOfMassSet_ ? owner_->centerOfMass_ : Vector3::zero();
    // Without an explicit centre, the shapes' box centres are averaged by box volume: volume 1 at
    // x = 0 and volume 3 at x = 4 give 12 / 4 = 3. The result is written back to the owner, whose
    // centerOfMassSet_ stays false, so the next rebuild computes it afresh.
    if (!owner_->centerOfMassSet_ && !placements.empty()) {
        float total = 0.0f;
        Vector3 sum;
        for (size_t i = 0; i < placements.size(); ++i) {
            const float volume = ShapeVolume(*shapes_[i], placements[i]);
            total += volume;
            btVector3 lo, hi;
            shapes_[i]->getAabb(placements[i], lo, hi);
            sum += FromBullet((lo + hi) * 0.5f) * volume;
        }
        centerOfMass_ = sum / total;
        owner_->centerOfMass_ = centerOfMass_;
    }
    for (size_t i = 0; i < placements.size(); ++i) {
        btTransform shifted = placements[i];
        // Shifts the children so that the compound's origin is the centre of mass, where Bullet
        // expects it.
        shifted.setOrigin(shifted.getOrigin() - ToBullet(centerOfMass_));
        compound_->addChildShape(shifted, shapes_[i].get());
    }
    compound_->recalculateLocalAabb();
    // Bullet keeps one friction per body: the first shaped collider's.
    if (!colliders_.empty()) body_->setFriction(colliders_.front()->friction);
    world_.removeRigidBody(body_.get());
    body_->setCollisionShape(compound_.get());
    // ApplyMass clamps mass above zero, so -1 cannot match and inertia is recomputed for the new
    // shape. It runs while the body is out of the world because adding it back reads the updated
    // flags.
    appliedMass_ = -1.0f;
    ApplyMass();
    world_.addRigidBody(body_.get(), LayerGroup(*owner_->gameObject()), -1);
    PlaceBody(root.position(), root.rotation());
}

void PhysicsBody::ApplyMass() {
    const Mode mode = owner_->isKinematic ? Kinematic : Dynamic;
    const float mass = std::max(owner_->mass, 1e-7f);
    if (mass == appliedMass_ && mode == appliedMode_) return;
    btVector3 inertia(0, 0, 0);
    if (owner_->inertiaTensorSet_) {
        inertia = ToBullet(owner_->inertiaTensor_);
    } else if (compound_->getNumChildShapes() > 0) {
        compound_->calculateLocalInertia(mass, inertia);
    }
    inertia_ = FromBullet(inertia);
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (mode == Kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
        body_->setActivationState(DISABLE_DEACTIVATION);
    } else {
        body_->setMassProps(mass, inertia);
        // forceActivationState is needed because setActivationState refuses to leave
        // DISABLE_DEACTIVATION.
        if (body_->getActivationState() == DISABLE_DEACTIVATION) body_->forceActivationState(ACTIVE_TAG);
    }
    body_->setCollisionFlags(flags);
    body_->updateInertiaTensor();
    appliedMass_ = mass;
    appliedMode_ = mode;
}

// Converts an object pose to Bullet's centre-of-mass pose: an unrotated object at (0, 0, 5) with
// centre (0, 1, 0) puts the body at (0, 1, 5). Velocities are left alone, and the broadphase box
// is refreshed so ray casts before the next step find the body at its new place.
void PhysicsBody::PlaceBody(Vector3 objectPosition, Quaternion objectRotation) {
    body_->setWorldTransform(MakeTransform(objectPosition + objectRotation * centerOfMass_, objectRotation));
    body_->updateInertiaTensor();
    world_.updateSingleAabb(body_.get());
    syncedPosition_ = objectPosition;
    syncedRotation_ = objectRotation;
}

// Just stores the request; the next PullFromScene carries it out, and a later call before then
// replaces an earlier one.
void PhysicsBody::MoveTo(Vector3 position, Quaternion rotation) {
    moveRequested_ = true;
    movePosition_ = position;
    moveRotation_ = rotation;
}

void PhysicsBody::PullStandalone() {
    if (!body_) return;
    const Collider& collider = *colliders_.front();
    const Transform& t = *collider.transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    if (position == syncedPosition_ && rotation == syncedRotation_) return;
    const Vector3 center = position + rotation * Vector3::Scale(collider.shapeCenter(), t.lossyScale());
    body_->setWorldTransform(MakeTransform(center, rotation));
    world_.updateSingleAabb(body_.get());
    syncedPosition_ = position;
    syncedRotation_ = rotation;
}

void PhysicsBody::RefreshShape() {
    // Colliders are asked too, since a mesh can change its contents without marking this body
    // dirty.
    if (shapeDirty_ || std::any_of(colliders_.begin(), colliders_.end(),
                                   [](const Collider* c) { return c->ShapeOutdated(); })) {
        RebuildShape();
    }
}

void PhysicsBody::PullFromScene(float dt) {
    RefreshShape();
    if (!body_) return;
    const GameObject& object = isStandalone() ? *colliders_.front()->gameObject() : *owner_->gameObject();
    if (object.layer != appliedLayer_) {
        appliedLayer_ = object.layer;
        body_->getBroadphaseHandle()->m_collisionFilterGroup = LayerGroup(object);
    }
    // Returns before any division by dt, which lets SyncShapes pass a step of zero for standalone
    // bodies.
    if (isStandalone()) {
        PullStandalone();
        return;
    }
    ApplyMass();
    body_->setRestitution(std::clamp(owner_->bounciness, 0.0f, 1.0f));
    // Acts when Bullet's flag disagrees with useGravity. The stored gravity has to be set as well,
    // because the flag alone does not clear what the body already has.
    if (owner_->useGravity != !(body_->getFlags() & BT_DISABLE_WORLD_GRAVITY)) {
        body_->setFlags(owner_->useGravity ? body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                           : body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(owner_->useGravity ? world_.getGravity() : btVector3(0, 0, 0));
    }
    const btVector3 angularFactor = owner_->freezeRotation ? btVector3(0, 0, 0) : btVector3(1, 1, 1);
    if (body_->getAngularFactor() != angularFactor) {
        body_->setAngularFactor(angularFactor);
        if (owner_->freezeRotation) body_->setAngularVelocity(btVector3(0, 0, 0));
    }
    Transform& t = *owner_->transform();
    if (owner_->isKinematic) {
        // Copied before PlaceBody overwrites the synced pose, because the velocity is derived from
        // the difference: 0.1 m in a 0.02 s step becomes 5 m/s.
        const Vector3 from = syncedPosition_;
        const Quaternion fromRotation = syncedRotation_;
        const Vector3 to = moveRequested_ ? movePosition_ : t.position();
        const Quaternion toRotation = moveRequested_ ? moveRotation_ : t.rotation();
        PlaceBody(to, toRotation);
        // Contacts see the motion as velocity so the kinematic body pushes what it meets.
        body_->setLinearVelocity(ToBullet((to - from) / dt));
        btVector3 axis;
        btScalar angle;
        btTransformUtil::calculateDiffAxisAngleQuaternion(ToBullet(fromRotation), ToBullet(toRotation), axis, angle);
        body_->setAngularVelocity(axis * (angle / dt));
        if (moveRequested_) owner_->transform()->SetPositionAndRotation(to, toRotation);
        moveRequested_ = false;
        syncedPosition_ = owner_->transform()->position();
        syncedRotation_ = owner_->transform()->rotation();
        return;
    }
    if (moveRequested_) {
        // The scene follows at once: wheels on this body read their pose from it during the step.
        t.SetPositionAndRotation(movePosition_, moveRotation_);
        PlaceBody(movePosition_, moveRotation_);
        moveRequested_ = false;
        body_->activate(true);
    } else if (t.position() != syncedPosition_ || t.rotation() != syncedRotation_) {
        // Other code moved the transform since the last sync; the body jumps there but keeps its
        // velocity.
        PlaceBody(t.position(), t.rotation());
        body_->activate(true);
    }
    // Dividing, rather than subtracting, means large drag cannot reverse the motion: velocity 10
    // with drag 0.5 and dt 0.02 becomes 10 / 1.01, about 9.9.
    body_->setLinearVelocity(body_->getLinearVelocity() / (1.0f + dt * owner_->drag));
    body_->setAngularVelocity(body_->getAngularVelocity() / (1.0f + dt * owner_->angularDrag));
}

void PhysicsBody::RememberVelocity() {
    velocityBefore_ = FromBullet(body_->getLinearVelocity());
    spinBefore_ = FromBullet(body_->getAngularVelocity());
}

// Adds the turning part, spin cross arm, to the linear velocity: spin (0, 2, 0) with an arm of (3,
// 0, 0) adds (0, 0, -6). Standalone bodies report zero.
Vector3 PhysicsBody::VelocityBeforeStep(Vector3 point) const {
    if (!body_ || isStandalone()) return Vector3::zero();
    return velocityBefore_ + Vector3::Cross(spinBefore_, point - FromBullet(body_->getCenterOfMassPosition()));
}

void PhysicsBody::PushToScene() {
    if (!body_ || isStandalone() || owner_->isKinematic) return;
    btVector3 spin = body_->getAngularVelocity();
    const float limit = owner_->maxAngularVelocity;
    // Spin over the limit keeps its axis and is scaled down: 10 rad/s with a limit of 7 is
    // multiplied by 0.7.
    if (spin.length2() > limit * limit) body_->setAngularVelocity(spin * (limit / spin.length()));
    const btTransform& pose = body_->getWorldTransform();
    const Quaternion rotation = FromBullet(pose.getRotation());
    Transform& t = *owner_->transform();
    t.SetPositionAndRotation(FromBullet(pose.getOrigin()) - rotation * centerOfMass_, rotation);
    // Read back from the transform rather than reused, so the exact comparison in the next
    // PullFromScene does not mistake rounding for a move.
    syncedPosition_ = t.position();
    syncedRotation_ = t.rotation();
}

}  // namespace platform
