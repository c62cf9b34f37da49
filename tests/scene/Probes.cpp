/*
 * Implements the test components' shared event log and lists which of their fields scene data and
 * copies can reach.
 */
#include "tests/scene/Probes.h"

#include "platform/scene/GameObject.h"
#include "tests/support/TestTypes.h"

using namespace platform;

void RegisterProbes() { RegisterTestTypes<CallbackProbe, FieldHolder>(); }

std::vector<std::string>& ProbeEvents() {
    // One log serves the whole process and outlives each test, so fixtures have to clear it.
    static std::vector<std::string> events;
    return events;
}

void CallbackProbe::Note(const char* callback) { ProbeEvents().push_back(gameObject()->name + "." + callback); }

void PriceTag::Bind(RecordBinder<PriceTag>& b) {
    b.Field("label", &PriceTag::label).Field("price", &PriceTag::price).Field("marker", &PriceTag::marker);
}

void FieldHolder::Bind(TypeBinder<FieldHolder>& b) {
    // Each string is the key used in scene data. A member left out, such as unboundState, is
    // neither loaded nor copied.
    b.Field("count", &FieldHolder::count)
        .Field("speed", &FieldHolder::speed)
        .Field("flag", &FieldHolder::flag)
        .Field("label", &FieldHolder::label)
        .Field("gear", &FieldHolder::gear)
        .Field("offset", &FieldHolder::offset)
        .Field("turn", &FieldHolder::turn)
        .Field("tint", &FieldHolder::tint)
        .Field("numbers", &FieldHolder::numbers)
        .Field("tags", &FieldHolder::tags)
        .Field("target", &FieldHolder::target)
        .Field("probe", &FieldHolder::probe)
        .Field("targets", &FieldHolder::targets);
}

// An empty target gives false instead of being followed.
void FieldHolder::Awake() { targetWasInsideAtAwake = target && target->transform()->IsChildOf(transform()); }
