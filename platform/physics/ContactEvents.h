#pragma once

#include <memory_resource>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/scene/Object.h"

class btDispatcher;
class btPersistentManifold;

namespace platform {

class Behaviour;
class Collider;
class GameObject;
class PhysicsBody;

/// Turns the manifolds left by a step into OnCollisionEnter/Stay and OnTriggerEnter calls by
/// diffing this step's touching pairs against the previous step's.
///
/// Every step's working lists are kept from step to step (and the pair sets draw their nodes from
/// a pool of their own), so a steady scene delivers its contacts without touching the heap.
class ContactEvents {
public:
    /// Scans the manifolds and calls the behaviours. Callbacks may destroy objects: events are
    /// collected first and delivered only to what is still alive.
    void Deliver(btDispatcher& dispatcher);
    /// Drops the pairs of something going away, so a new object at its address starts afresh.
    void Forget(const PhysicsBody& body);
    void Forget(const Collider& collider);

private:
    using BodyPair = std::pair<const PhysicsBody*, const PhysicsBody*>;
    using ColliderPair = std::pair<const Collider*, const Collider*>;

    struct ContactEvent {
        Ref<GameObject> receiver;
        Collision collision;
        bool begins = false;
        // What the collision points at: the event is dropped if either is destroyed meanwhile.
        Ref<Collider> otherCollider;
        Ref<GameObject> otherObject;
    };

    struct TriggerEvent {
        Ref<GameObject> receiver;
        Ref<Collider> other;
    };

    /// One manifold's touch or overlap, unless its pair was already seen this step.
    void CollectPair(const btPersistentManifold& manifold);
    void KeepLostPairsWithinReach();
    /// The next event record, its contact list emptied but its capacity kept.
    Collision& NextCollision();
    /// Keeps the record NextCollision gave out as an event, unless a party has no collider.
    void CommitEvent(bool begins);
    void DeliverCollected();
    template <class Call>
    void CallBehaviours(GameObject& object, Call&& call);

    std::pmr::unsynchronized_pool_resource pairNodes_;
    std::pmr::set<BodyPair> touching_{&pairNodes_};
    std::pmr::set<ColliderPair> overlapping_{&pairNodes_};
    // This step's pairs while they are being found; swapped with the above at the end of the scan.
    std::pmr::set<BodyPair> touchingNow_{&pairNodes_};
    std::pmr::set<ColliderPair> overlappingNow_{&pairNodes_};

    std::vector<ContactEvent> contacts_;  // records are reused: only the first contactCount_ are this step's
    size_t contactCount_ = 0;
    std::vector<TriggerEvent> triggers_;
    std::vector<int> points_;
    std::vector<BodyPair> lost_;
    std::vector<Behaviour*> receivers_;
};

}  // namespace platform
