#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// On a trigger volume in the level: anything that enters switches the celebration effects on.
class WinCrackerScript : public platform::Behaviour {
    CURVED_COMPONENT(WinCrackerScript, platform::Behaviour)
    static void Bind(platform::TypeBinder<WinCrackerScript>& b);

    /// Effect objects, inactive until something enters; switched on in list order.
    std::vector<platform::Ref<platform::GameObject>> WinCrackerParticle;

    void OnTriggerEnter(platform::Collider& other) override;
};
