#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// On the camera: culls with a 179-degree field of view, so geometry that the curved-world
/// shaders bend into view is not dropped, and draws with the field of view found at start.
class cullFixer : public platform::Behaviour {
    CURVED_COMPONENT(cullFixer, platform::Behaviour)
    static void Bind(platform::TypeBinder<cullFixer>& b);

    float originalValue = 0.0f;

    void Start() override;
    void OnPreCull() override;
    void OnPreRender() override;
};
