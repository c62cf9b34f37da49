#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// The light and the ground colour of one world template: when the level wakes, it turns the
/// level kit's sun (the scene's first directional light) and paints the kit's "Ground", so a
/// level changes its whole look by placing one world template.
class WorldTheme : public platform::Behaviour {
    CURVED_COMPONENT(WorldTheme, platform::Behaviour)
    static void Bind(platform::TypeBinder<WorldTheme>& b);

    /// The sun's rotation, degrees (it shines along its forward axis).
    platform::Vector3 SunEuler{35.0f, -145.0f, 0.0f};
    platform::Color SunColor{1.0f, 0.95f, 0.84f, 1.0f};
    float SunIntensity = 1.15f;
    platform::Color GroundColor{0.38f, 0.64f, 0.28f, 1.0f};

    void Awake() override;
};
