/*
 * Works out the size of the camera's view at the overlay's distance, then places and scales the
 * overlay to fit its top-right corner, anew each frame after the regular updates.
 */
#include "splines/demos/ViewCorner.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

namespace Curvato::Demos::Scripts {

void ViewCorner::Bind(TypeBinder<ViewCorner>& b) {
    b.Field("distance", &ViewCorner::distance, 0, 100)
        .Field("size", &ViewCorner::size)
        .Field("margin", &ViewCorner::margin, 0, 0.5)
        .Field("widthShare", &ViewCorner::widthShare, 0, 1);
}

void ViewCorner::LateUpdate() {
    const Camera* camera = GetComponentInParent<Camera>();
    if (!camera || size.x <= 0.0f || size.y <= 0.0f) return;
    // The view as drawn: on a tall screen the camera may open it wider than its fieldOfView.
    const float halfHeight = distance * std::tan(camera->drawnFieldOfView() * Mathf::Deg2Rad * 0.5f);
    const float halfWidth = halfHeight * camera->aspect();
    const float gap = 2.0f * halfHeight * margin;
    // The tighter of the width and height limits wins, and the overlay never grows beyond 1. At
    // distance 3, a 60 degree view and aspect 0.5, the view is 1.73 wide; 40 percent of that over
    // a width of 1.5 gives 0.46.
    const float scale = std::min({1.0f, 2.0f * halfWidth * widthShare / size.x, (2.0f * halfHeight - 2.0f * gap) / size.y});
    transform()->SetLocalPosition({halfWidth - gap, halfHeight - gap, distance});
    transform()->SetLocalScale({scale, scale, scale});
}

}  // namespace Curvato::Demos::Scripts
