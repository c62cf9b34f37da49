/*
 * Turns the contact manifolds of a physics step into behaviour callbacks in two phases: a scan
 * that fills contacts_ and triggers_, then a delivery that walks them. Solid touches are tracked
 * per pair of bodies and trigger overlaps per pair of colliders; comparing with the previous
 * step's sets tells a new pair from a lasting one. Pairs that Bullet lost are measured again
 * through ClosestContact before they count as parted. A touch is described twice, once from each
 * party's side. The sets are swapped before the first callback runs.
 */
#include "platform/physics/ContactEvents.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/scene/CallbackGuard.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/ClosestContact.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

// Closer than this counts as touching, so a resting contact does not flicker between steps.
constexpr float kContactOffset = 0.01f;

// A hit on a child collider reports to the object that owns the Rigidbody; a static collider
// reports to its own object.
GameObject* Receiver(Collider& collider) {
    Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject() : collider.gameObject();
}

// Fills in the other party and the velocity they met at, from the first contact point.
void DescribeOther(Collision& collision, const PhysicsBody& self, const PhysicsBody& other) {
    // Needs at least one contact in the list, so callers add their points before calling this.
    const ContactPoint& first = collision.contacts.front();
    collision.collider = first.otherCollider;
    collision.rigidbody = first.otherCollider ? first.otherCollider->attachedRigidbody() : nullptr;
    collision.gameObject = collision.rigidbody ? collision.rigidbody->gameObject()
                                               : (first.otherCollider ? first.otherCollider->gameObject() : nullptr);
    collision.transform = collision.gameObject ? collision.gameObject->transform() : nullptr;
    // Taken from before the step, since the solver has changed the velocities by now. If self
    // moved at 5 along x towards a resting party, x is -5.
    collision.relativeVelocity = other.VelocityBeforeStep(first.point) - self.VelocityBeforeStep(first.point);
}

// Writes one manifold as seen by one of its two bodies, using just the points whose indices
// CollectPair picked.
void Describe(const btPersistentManifold& manifold, bool asBody0, const std::vector<int>& points, Collision& collision) {
    const auto* self = static_cast<const PhysicsBody*>((asBody0 ? manifold.getBody0() : manifold.getBody1())->getUserPointer());
    const auto* other = static_cast<const PhysicsBody*>((asBody0 ? manifold.getBody1() : manifold.getBody0())->getUserPointer());
    // Bullet's normal points towards body 0, so it is flipped when body 1 is the one being told.
    const float side = asBody0 ? 1.0f : -1.0f;
    for (int i : points) {
        const btManifoldPoint& p = manifold.getContactPoint(i);
        ContactPoint contact;
        contact.point = FromBullet((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
        contact.normal = FromBullet(p.m_normalWorldOnB) * side;
        contact.thisCollider = self->ColliderAt(asBody0 ? p.m_index0 : p.m_index1);
        contact.otherCollider = other->ColliderAt(asBody0 ? p.m_index1 : p.m_index0);
        contact.separation = p.getDistance();
        collision.contacts.push_back(contact);
        // Sums the normal impulses along self's normal, so the two parties get opposite totals;
        // friction is not included. NextCollision has set the sum to zero.
        collision.impulse += contact.normal * p.getAppliedImpulse();
    }
    DescribeOther(collision, *self, *other);
}

// A touch measured by ClosestContact, as `self` sees it: one point and no impulse.
void DescribeNearest(const PhysicsBody& self, const PhysicsBody& other, ContactPoint contact, bool asA,
                     Collision& collision) {
    // The contact was measured with the first body as A, so the other party's view swaps the
    // colliders and flips the normal. It works on a copy, leaving the caller's contact intact.
    if (!asA) {
        std::swap(contact.thisCollider, contact.otherCollider);
        contact.normal = -contact.normal;
    }
    collision.contacts.push_back(contact);
    DescribeOther(collision, self, other);
}

// Bodies in the order their components were made, so that callbacks never follow addresses.
int CreationOrder(const PhysicsBody& body) {
    if (const Rigidbody* owner = body.rigidbody()) return owner->GetInstanceID();
    return body.colliders().empty() ? 0 : body.colliders().front()->GetInstanceID();
}

}  // namespace

void ContactEvents::Deliver(btDispatcher& dispatcher) {
    contactCount_ = 0;
    triggers_.clear();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        CollectPair(*dispatcher.getManifoldByIndexInternal(m));
    }
    // Has to run before the swap, while touching_ still holds the previous step's pairs and
    // touchingNow_ is complete for this one.
    KeepLostPairsWithinReach();
    touching_.swap(touchingNow_);
    touchingNow_.clear();
    overlapping_.swap(overlappingNow_);
    overlappingNow_.clear();
    DeliverCollected();
}

void ContactEvents::CollectPair(const btPersistentManifold& manifold) {
    const auto* a = static_cast<const PhysicsBody*>(manifold.getBody0()->getUserPointer());
    const auto* b = static_cast<const PhysicsBody*>(manifold.getBody1()->getUserPointer());
    if (!a || !b) return;
    const bool trigger = a->isTrigger() || b->isTrigger();
    // A gap of 0.008 counts as a touch between solids but not as a trigger overlap, which needs
    // the shapes to meet.
    const float reach = trigger ? 0.0f : kContactOffset;
    points_.clear();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() <= reach) points_.push_back(i);
    }
    if (points_.empty()) return;
    if (trigger) {
        const btManifoldPoint& p = manifold.getContactPoint(points_.front());
        Collider* ca = a->ColliderAt(p.m_index0);
        Collider* cb = b->ColliderAt(p.m_index1);
        if (!ca || !cb) return;
        // Ordering by address makes (x, y) and (y, x) the same key.
        const ColliderPair key = ca < cb ? std::make_pair(ca, cb) : std::make_pair(cb, ca);
        // The insert comes first so that a lasting overlap is recorded for the next step even
        // though it raises no event now.
        if (!overlappingNow_.insert(key).second || overlapping_.count(key)) return;
        triggers_.push_back({Receiver(*ca), cb});
        triggers_.push_back({Receiver(*cb), ca});
        return;
    }
    const BodyPair key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    if (!touchingNow_.insert(key).second) return;
    // During the scan touching_ still means the previous step: a pair missing there gets Enter, a
    // pair found there gets Stay.
    const bool begins = !touching_.count(key);
    for (const bool asBody0 : {true, false}) {
        Describe(manifold, asBody0, points_, NextCollision());
        CommitEvent(begins);
    }
}

// Pairs that touched last step but have no contact within reach in Bullet's manifolds now:
// still touching when their shapes are within reach, as Bullet may drop a manifold early.
void ContactEvents::KeepLostPairsWithinReach() {
    lost_.clear();
    for (const BodyPair& key : touching_) {
        if (!touchingNow_.count(key) && key.first->hasBody() && key.second->hasBody()) lost_.push_back(key);
    }
    std::sort(lost_.begin(), lost_.end(), [](const BodyPair& x, const BodyPair& y) {
        return std::make_pair(CreationOrder(*x.first), CreationOrder(*x.second)) <
               std::make_pair(CreationOrder(*y.first), CreationOrder(*y.second));
    });
    for (const auto& [a, b] : lost_) {
        ContactPoint nearest;
        if (!ClosestContact(*a, *b, kContactOffset, nearest)) continue;
        // Puts the pair back among this step's touches; otherwise the next contact would be
        // reported as a second Enter.
        touchingNow_.insert({a, b});
        DescribeNearest(*a, *b, nearest, true, NextCollision());
        CommitEvent(false);
        DescribeNearest(*b, *a, nearest, false, NextCollision());
        CommitEvent(false);
    }
}

// Does not advance contactCount_, so a record that is never committed is handed out again. The
// reference holds only until the next call, as growing the vector may move the records.
Collision& ContactEvents::NextCollision() {
    if (contactCount_ == contacts_.size()) contacts_.emplace_back();
    Collision& collision = contacts_[contactCount_].collision;
    collision.contacts.clear();
    collision.impulse = Vector3::zero();
    return collision;
}

void ContactEvents::CommitEvent(bool begins) {
    ContactEvent& event = contacts_[contactCount_];
    Collider* self = event.collision.contacts.front().thisCollider;
    // Leaving before the count goes up discards the event; the next one overwrites its record.
    if (!self || !event.collision.collider) return;
    event.receiver = Receiver(*self);
    event.begins = begins;
    event.otherCollider = event.collision.collider;
    event.otherObject = event.collision.gameObject;
    ++contactCount_;
}

// Gathers the behaviours before calling them, because a callback may change the component list.
// The list is the shared receivers_, so a nested call would overwrite the one being walked.
template <class Call>
void ContactEvents::CallBehaviours(GameObject& object, Call&& call) {
    const Ref<GameObject> alive(&object);
    receivers_.clear();
    for (const auto& component : object.components()) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && behaviour->IsAlive()) {
            receivers_.push_back(behaviour);
        }
    }
    for (Behaviour* behaviour : receivers_) {
        // A callback may destroy the object itself, which ends the round for its remaining
        // behaviours.
        if (!alive) return;
        if (behaviour->IsAlive() && behaviour->isActiveAndEnabled()) call(*behaviour);
    }
}

void ContactEvents::DeliverCollected() {
    for (size_t i = 0; i < contactCount_; ++i) {
        ContactEvent& event = contacts_[i];
        GameObject* receiver = event.receiver.get();
        // An earlier callback may have destroyed either party since the scan, in which case the
        // event is dropped.
        if (!receiver || !event.otherCollider || !event.otherObject) continue;
        CallBehaviours(*receiver, [&](Behaviour& b) {
            if (event.begins) {
                GuardedCall(b, "OnCollisionEnter", [&] { b.OnCollisionEnter(event.collision); });
            } else {
                GuardedCall(b, "OnCollisionStay", [&] { b.OnCollisionStay(event.collision); });
            }
        });
    }
    for (TriggerEvent& event : triggers_) {
        GameObject* receiver = event.receiver.get();
        if (!receiver || !event.other) continue;
        CallBehaviours(*receiver, [&](Behaviour& b) {
            // Checked again for each behaviour, since the one before it may have destroyed the
            // other collider.
            if (Collider* other = event.other.get()) GuardedCall(b, "OnTriggerEnter", [&] { b.OnTriggerEnter(*other); });
        });
    }
    // The records stay for the next step; what they point at does not.
    for (size_t i = 0; i < contactCount_; ++i) {
        contacts_[i].receiver.reset();
        contacts_[i].otherCollider.reset();
        contacts_[i].otherObject.reset();
    }
    triggers_.clear();
}

// Clearing touching_ is enough: touchingNow_ holds pairs only during the scan, when no callbacks
// run. The body can be on either side of a key, so the whole set is searched.
void ContactEvents::Forget(const PhysicsBody& body) {
    std::erase_if(touching_, [&](const auto& pair) { return pair.first == &body || pair.second == &body; });
}

// After this, an overlap with the same collider counts as new and raises OnTriggerEnter again.
void ContactEvents::Forget(const Collider& collider) {
    std::erase_if(overlapping_, [&](const auto& pair) { return pair.first == &collider || pair.second == &collider; });
}

}  // namespace platform
