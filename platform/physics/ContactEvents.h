#pragma once

#include <set>
#include <utility>

class btDispatcher;

namespace platform {

class Collider;
class PhysicsBody;

/// Turns the manifolds left by a step into OnCollisionEnter/Stay and OnTriggerEnter calls by
/// diffing this step's touching pairs against the previous step's.
class ContactEvents {
public:
    /// Scans the manifolds and calls the behaviours. Callbacks may destroy objects: events are
    /// collected first and delivered only to what is still alive.
    void Deliver(btDispatcher& dispatcher);
    /// Drops the pairs of something going away, so a new object at its address starts afresh.
    void Forget(const PhysicsBody& body);
    void Forget(const Collider& collider);

private:
    std::set<std::pair<const PhysicsBody*, const PhysicsBody*>> touching_;
    std::set<std::pair<const Collider*, const Collider*>> overlapping_;
};

}  // namespace platform
