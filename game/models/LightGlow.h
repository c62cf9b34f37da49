#pragma once

#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// A lens that glows as brightly as its light shines: the renderer's colour fades from
/// `restingGlow` to the light's full colour as the light's intensity goes from 0 to
/// `fullIntensity`.
class LightGlow : public platform::Behaviour {
    CURVED_COMPONENT(LightGlow, platform::Behaviour)
    static void Bind(platform::TypeBinder<LightGlow>& b);

    platform::Ref<platform::Light> light;
    platform::Ref<platform::MeshRenderer> lens;
    float fullIntensity = 8.0f;
    /// How much the lens shows while its light is dark: tail lamps stay lit at night and day,
    /// and braking brightens them.
    float restingGlow = 0.0f;

    void LateUpdate() override;
};
