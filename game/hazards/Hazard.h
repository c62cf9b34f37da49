#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// Marks its object as a hazard on the road: something a driver keeps clear of, whatever touching
/// it does (ends the run, pushes the car aside, slows it). The autopilot steers round every object
/// that carries one; what a touch does is the business of the object's other components.
class Hazard : public platform::Behaviour {
    CURVED_COMPONENT(Hazard, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<Hazard>& b);
};
