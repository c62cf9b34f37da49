#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// Slides its object along its own forward axis at 15 units per second.
class Move_Car : public platform::Behaviour {
    CURVED_COMPONENT(Move_Car, platform::Behaviour)
    static void Bind(platform::TypeBinder<Move_Car>& b);

    void Update() override;
};
