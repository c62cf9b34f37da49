/*
 * Each physics callback appends to one of two lists, so a test can step the engine and then read
 * what arrived in order. Collisions and triggers are kept apart, so their order relative to each
 * other is not recorded.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

// Remembers the physics callbacks its object received (register it with RegisterTestTypes).
class ContactRecorder : public Behaviour {
    CURVED_COMPONENT(ContactRecorder, Behaviour)
    static void Bind(TypeBinder<ContactRecorder>&) {}

    struct Entry {
        std::string kind;
        Collision collision;
    };
    std::vector<Entry> entries;
    // Addresses only: an entry dangles once its collider is destroyed.
    std::vector<Collider*> triggers;

    void OnCollisionEnter(const Collision& c) override { entries.push_back({"enter", c}); }
    void OnCollisionStay(const Collision& c) override { entries.push_back({"stay", c}); }
    void OnTriggerEnter(Collider& other) override { triggers.push_back(&other); }
};

}  // namespace platform
