/*
 * Holds the shared event log and the field bindings behind the test components. Probes append to
 * the log under their object's current name, and the tests read or clear it through the same
 * reference.
 */
#include "tests/scene/Probes.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

std::vector<std::string>& ProbeEvents() {
    // Created on the first call and then kept, so every caller works on one list.
    static std::vector<std::string> events;
    return events;
}

CURVED_REGISTER_COMPONENT(CallbackProbe)

void CallbackProbe::Note(const char* callback) { ProbeEvents().push_back(gameObject()->name + "." + callback); }

void PriceTag::Bind(RecordBinder<PriceTag>& b) {
    b.Field("label", &PriceTag::label).Field("price", &PriceTag::price).Field("marker", &PriceTag::marker);
}

CURVED_REGISTER_COMPONENT(FieldHolder)

void FieldHolder::Bind(TypeBinder<FieldHolder>& b) {
    // Fields left out of this chain are not carried into copies; the instantiation tests rely on
    // that for unboundState.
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

// An empty target ends the test before it is dereferenced and gives false.
void FieldHolder::Awake() { targetWasInsideAtAwake = target && target->transform()->IsChildOf(transform()); }
