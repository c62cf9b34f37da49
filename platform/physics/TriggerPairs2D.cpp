/*
 * Finds the 2D pairs involving a trigger that began to overlap since the previous check and
 * notifies both objects. Deliver works from one snapshot of the shapes and runs callbacks last,
 * since they may add, remove or destroy colliders. Removing a collider also forgets its pairs, so
 * an overlap after adding it again counts as new.
 */
#include "platform/physics/TriggerPairs2D.h"

#include <algorithm>

#include "platform/scene/CallbackGuard.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Overlap2D.h"
#include "platform/scene/GameObject.h"

namespace platform {

void TriggerPairs2D::Add(Collider2D& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
}

void TriggerPairs2D::Remove(Collider2D& collider) {
    std::erase(colliders_, &collider);
    std::erase_if(overlapping_, [&](const auto& pair) { return pair.first == &collider || pair.second == &collider; });
}

namespace {

void Notify(const Ref<GameObject>& receiver, const Ref<Collider2D>& other) {
    GameObject* object = receiver.get();
    if (!object) return;
    for (Behaviour* behaviour : object->GetComponents<Behaviour>()) {
        // Each callback may destroy either side, so both are checked again before the next
        // behaviour.
        if (!receiver || !other) return;
        if (!behaviour->IsAlive() || !behaviour->isActiveAndEnabled()) continue;
        GuardedCall(*behaviour, "OnTriggerEnter2D", [&] { behaviour->OnTriggerEnter2D(*other); });
    }
}

}  // namespace

void TriggerPairs2D::Deliver() {
    std::vector<Collider2D::WorldShape> shapes;
    shapes.reserve(colliders_.size());
    for (const Collider2D* collider : colliders_) shapes.push_back(collider->worldShape());

    std::set<std::pair<const Collider2D*, const Collider2D*>> overlapping;
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> entered;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        for (size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider2D* a = colliders_[i];
            Collider2D* b = colliders_[j];
            // Two solid shapes do not interact here: only triggers report.
            if (!a->isTrigger && !b->isTrigger) continue;
            if (a->gameObject() == b->gameObject() || !Overlaps(shapes[i], shapes[j])) continue;
            // Ordering by address gives a pair the same key whichever collider was registered
            // first.
            const std::pair<const Collider2D*, const Collider2D*> key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
            overlapping.insert(key);
            if (!overlapping_.count(key)) entered.emplace_back(a, b);
        }
    }
    // Stored before the callbacks, so a Remove made by one of them edits the current set.
    overlapping_ = std::move(overlapping);
    for (auto& [a, b] : entered) {
        if (!a || !b) continue;
        // Both objects are fetched before the first Notify, whose callbacks may destroy a or b.
        const Ref<GameObject> objectA(a->gameObject());
        const Ref<GameObject> objectB(b->gameObject());
        Notify(objectA, b);
        Notify(objectB, a);
    }
}

}  // namespace platform
