#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// On a button that must work only once (collecting a reward): its last binding calls `Spend`,
/// which turns the button off and dims it, so a second tap cannot pay out again.
class PressOnce : public platform::Behaviour {
    CURVED_COMPONENT(PressOnce, platform::Behaviour)
    static void Bind(platform::TypeBinder<PressOnce>& b);

    void Spend();
};
