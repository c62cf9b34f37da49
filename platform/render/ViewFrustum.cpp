/*
 * Reduces a camera to near and far distances plus two side-plane angles, then tests boxes against
 * them as spheres in view space.
 */
#include "platform/render/ViewFrustum.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"

namespace platform {

ViewFrustum::ViewFrustum(const Camera& camera, float farthest)
    : worldToView_(camera.worldToCameraMatrix()),
      nearPlane_(camera.nearClipPlane),
      farPlane_(std::min(camera.farClipPlane, farthest)) {
    // Staying below 180 degrees keeps the tangent finite.
    const float halfV = Mathf::Clamp(camera.drawnFieldOfView(), 0.0f, 179.999f) * 0.5f * Mathf::Deg2Rad;
    // Aspect scales the tangent, not the angle: 45 degrees at aspect 2 becomes 63.4, not 90.
    const float halfH = std::atan(std::tan(halfV) * camera.aspect());
    cosHalfV_ = std::cos(halfV);
    sinHalfV_ = std::sin(halfV);
    cosHalfH_ = std::cos(halfH);
    sinHalfH_ = std::sin(halfH);
}

bool ViewFrustum::Intersects(const Bounds& worldBox) const {
    const Vector3 view = worldToView_.MultiplyPoint3x4(worldBox.center);
    const float radius = worldBox.extents.magnitude();
    const float ahead = -view.z;  // distance along the camera's forward axis
    if (ahead + radius < nearPlane_ || ahead - radius > farPlane_) return false;
    // The left side is the centre's distance outside the plane; fabs covers top and bottom
    // together. At a 45-degree half-angle, y = 5 and ahead = 3 give 1.41, so radius 1 is culled
    // and radius 2 kept.
    if (std::fabs(view.y) * cosHalfV_ - ahead * sinHalfV_ > radius) return false;
    if (std::fabs(view.x) * cosHalfH_ - ahead * sinHalfH_ > radius) return false;
    return true;
}

}  // namespace platform
