#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

namespace platform {

/// The sky and the air of a scene: a scene holding an enabled one is drawn over a vertical
/// gradient with a sun disc where its first directional light comes from, its lit surfaces fade
/// into `horizonColor` between `fogStart` and `fogEnd` metres from the camera (so the world never
/// ends at a visible edge), and `ambientColor` replaces the renderer's plain grey ambient term.
/// A scene without one keeps the camera's clear colour, no fog and the default ambient.
class SkyLook final : public Behaviour {
    CURVED_COMPONENT(SkyLook, Behaviour)
    static void Bind(TypeBinder<SkyLook>& b);

    Color zenithColor{0.16f, 0.38f, 0.80f, 1.0f};
    Color horizonColor{0.80f, 0.89f, 0.97f, 1.0f};
    Color sunColor{1.0f, 0.95f, 0.78f, 1.0f};
    /// Angular radius of the sun disc, degrees; 0 hides it.
    float sunSize = 2.2f;
    float fogStart = 70.0f;
    float fogEnd = 300.0f;
    Color ambientColor{0.30f, 0.34f, 0.42f, 1.0f};

    /// The first enabled one in the active scene, else null.
    static SkyLook* Active();
    /// How much of the fog colour covers a surface `distance` metres from the camera: 0 up to
    /// `fogStart`, 1 from `fogEnd`, a smooth step between (the world shader's formula).
    float FogAmount(float distance) const;
};

}  // namespace platform
