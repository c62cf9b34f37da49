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

GameObject* Receiver(Collider& collider) {
    Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject() : collider.gameObject();
}

template <class Call>
void CallBehaviours(GameObject& object, Call&& call) {
    const Ref<GameObject> alive(&object);
    for (Behaviour* behaviour : object.GetComponents<Behaviour>()) {
        if (!alive) return;
        if (behaviour->IsAlive() && behaviour->isActiveAndEnabled()) call(*behaviour);
    }
}

struct ContactEvent {
    Ref<GameObject> receiver;
    Collision collision;
    bool begins = false;
    std::vector<Ref<Object>> keepAlive;  // every object the collision points at
};

struct TriggerEvent {
    Ref<GameObject> receiver;
    Ref<Collider> other;
};

// Fills in the other party and the velocity they met at, from the first contact point.
void DescribeOther(Collision& collision, const PhysicsBody& self, const PhysicsBody& other) {
    const ContactPoint& first = collision.contacts.front();
    collision.collider = first.otherCollider;
    collision.rigidbody = first.otherCollider ? first.otherCollider->attachedRigidbody() : nullptr;
    collision.gameObject = collision.rigidbody ? collision.rigidbody->gameObject()
                                               : (first.otherCollider ? first.otherCollider->gameObject() : nullptr);
    collision.transform = collision.gameObject ? collision.gameObject->transform() : nullptr;
    collision.relativeVelocity = other.VelocityBeforeStep(first.point) - self.VelocityBeforeStep(first.point);
}

Collision Describe(const btPersistentManifold& manifold, bool asBody0, const std::vector<int>& points) {
    const auto* self = static_cast<const PhysicsBody*>((asBody0 ? manifold.getBody0() : manifold.getBody1())->getUserPointer());
    const auto* other = static_cast<const PhysicsBody*>((asBody0 ? manifold.getBody1() : manifold.getBody0())->getUserPointer());
    Collision collision;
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
        collision.impulse += contact.normal * p.getAppliedImpulse();
    }
    DescribeOther(collision, *self, *other);
    return collision;
}

// A touch measured by ClosestContact, as `self` sees it: one point and no impulse.
Collision DescribeNearest(const PhysicsBody& self, const PhysicsBody& other, ContactPoint contact, bool asA) {
    if (!asA) {
        std::swap(contact.thisCollider, contact.otherCollider);
        contact.normal = -contact.normal;
    }
    Collision collision;
    collision.contacts.push_back(contact);
    DescribeOther(collision, self, other);
    return collision;
}

void AddEvent(std::vector<ContactEvent>& events, Collision collision, bool begins) {
    Collider* self = collision.contacts.front().thisCollider;
    if (!self || !collision.collider) return;
    ContactEvent event;
    event.receiver = Receiver(*self);
    event.begins = begins;
    event.keepAlive = {Ref<Object>(collision.collider), Ref<Object>(collision.gameObject)};
    event.collision = std::move(collision);
    events.push_back(std::move(event));
}

// Bodies in the order their components were made, so that callbacks never follow addresses.
int CreationOrder(const PhysicsBody& body) {
    if (const Rigidbody* owner = body.rigidbody()) return owner->GetInstanceID();
    return body.colliders().empty() ? 0 : body.colliders().front()->GetInstanceID();
}

}  // namespace

void ContactEvents::Deliver(btDispatcher& dispatcher) {
    std::set<std::pair<const PhysicsBody*, const PhysicsBody*>> touching;
    std::set<std::pair<const Collider*, const Collider*>> overlapping;
    std::vector<ContactEvent> contacts;
    std::vector<TriggerEvent> triggers;
    std::vector<int> points;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const auto* a = static_cast<const PhysicsBody*>(manifold.getBody0()->getUserPointer());
        const auto* b = static_cast<const PhysicsBody*>(manifold.getBody1()->getUserPointer());
        if (!a || !b) continue;
        const bool trigger = a->isTrigger() || b->isTrigger();
        const float reach = trigger ? 0.0f : kContactOffset;
        points.clear();
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            if (manifold.getContactPoint(i).getDistance() <= reach) points.push_back(i);
        }
        if (points.empty()) continue;
        if (trigger) {
            const btManifoldPoint& p = manifold.getContactPoint(points.front());
            Collider* ca = a->ColliderAt(p.m_index0);
            Collider* cb = b->ColliderAt(p.m_index1);
            if (!ca || !cb) continue;
            const std::pair<const Collider*, const Collider*> key = ca < cb ? std::make_pair(ca, cb) : std::make_pair(cb, ca);
            if (!overlapping.insert(key).second || overlapping_.count(key)) continue;
            triggers.push_back({Receiver(*ca), cb});
            triggers.push_back({Receiver(*cb), ca});
            continue;
        }
        const auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
        if (!touching.insert(key).second) continue;
        const bool begins = !touching_.count(key);
        for (const bool asBody0 : {true, false}) AddEvent(contacts, Describe(manifold, asBody0, points), begins);
    }
    // Pairs that touched last step but have no contact within reach in Bullet's manifolds now:
    // still touching when their shapes are within reach, as Bullet may drop a manifold early.
    std::vector<std::pair<const PhysicsBody*, const PhysicsBody*>> lost;
    for (const auto& key : touching_) {
        if (!touching.count(key) && key.first->hasBody() && key.second->hasBody()) lost.push_back(key);
    }
    std::sort(lost.begin(), lost.end(), [](const auto& x, const auto& y) {
        return std::make_pair(CreationOrder(*x.first), CreationOrder(*x.second)) <
               std::make_pair(CreationOrder(*y.first), CreationOrder(*y.second));
    });
    for (const auto& [a, b] : lost) {
        ContactPoint nearest;
        if (!ClosestContact(*a, *b, kContactOffset, nearest)) continue;
        touching.insert({a, b});
        AddEvent(contacts, DescribeNearest(*a, *b, nearest, true), false);
        AddEvent(contacts, DescribeNearest(*b, *a, nearest, false), false);
    }
    touching_ = std::move(touching);
    overlapping_ = std::move(overlapping);

    for (ContactEvent& event : contacts) {
        GameObject* receiver = event.receiver.get();
        bool complete = receiver != nullptr;
        for (const Ref<Object>& ref : event.keepAlive) complete = complete && ref;
        if (!complete) continue;
        CallBehaviours(*receiver, [&](Behaviour& b) {
            if (event.begins) {
                GuardedCall(b, "OnCollisionEnter", [&] { b.OnCollisionEnter(event.collision); });
            } else {
                GuardedCall(b, "OnCollisionStay", [&] { b.OnCollisionStay(event.collision); });
            }
        });
    }
    for (TriggerEvent& event : triggers) {
        GameObject* receiver = event.receiver.get();
        if (!receiver || !event.other) continue;
        CallBehaviours(*receiver, [&](Behaviour& b) {
            if (Collider* other = event.other.get()) GuardedCall(b, "OnTriggerEnter", [&] { b.OnTriggerEnter(*other); });
        });
    }
}

void ContactEvents::Forget(const PhysicsBody& body) {
    std::erase_if(touching_, [&](const auto& pair) { return pair.first == &body || pair.second == &body; });
}

void ContactEvents::Forget(const Collider& collider) {
    std::erase_if(overlapping_, [&](const auto& pair) { return pair.first == &collider || pair.second == &collider; });
}

}  // namespace platform
