#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
class Transform;
}  // namespace platform

namespace Curvato::Demos::Scripts {

/// A chase view for the kart demo: stays behind and above its target, eased so bumps and quick
/// turns do not shake the picture, and looks a little ahead of the kart.
class KartCamera : public platform::Behaviour {
    CURVED_COMPONENT(KartCamera, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<KartCamera>& b);

    /// Jumps straight to the chase place (at start, and after a respawn far away).
    void Snap();
    void Start() override;
    void LateUpdate() override;

    platform::Ref<platform::Transform> target;
    float distance = 6.5f;
    float height = 2.6f;
    float lookAhead = 3.0f;
    /// How quickly the camera closes on its chase place, per second.
    float followRate = 4.0f;
};

}  // namespace Curvato::Demos::Scripts
