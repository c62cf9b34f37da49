#pragma once

#include <set>
#include <utility>
#include <vector>

namespace platform {

class Collider2D;

/// The flat trigger volumes of the world and which pairs overlapped at the last check; each
/// check calls OnTriggerEnter2D on both objects of every pair that has just started to overlap.
class TriggerPairs2D {
public:
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Deliver();

private:
    std::vector<Collider2D*> colliders_;
    std::set<std::pair<const Collider2D*, const Collider2D*>> overlapping_;
};

}  // namespace platform
