#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

namespace Curvato::Demos::Scripts {

/// Keeps a 3D overlay (a child of the camera, such as the race map) in the top-right corner of the
/// camera's view at any screen shape, shrinking it when the view is too narrow for it.
class ViewCorner : public platform::Behaviour {
    CURVED_COMPONENT(ViewCorner, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<ViewCorner>& b);

    void LateUpdate() override;

    /// Distance in front of the camera.
    float distance = 3.0f;
    /// The overlay's width and height at scale 1, in world units; its origin is its top-right corner.
    platform::Vector2 size{1.5f, 1.6f};
    /// Gap to the view's edges, as a share of the view's height.
    float margin = 0.04f;
    /// The largest share of the view's width the overlay may take.
    float widthShare = 0.4f;
};

}  // namespace Curvato::Demos::Scripts
