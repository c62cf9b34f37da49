#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"

namespace platform {

class Camera;

/// The visible volume of a camera at one moment, for culling. Boxes are tested by their bounding
/// spheres: a little generous at the corners, never dropping anything visible.
class ViewFrustum {
public:
    /// Snapshot of the camera's placement, field of view and clip planes as they are now; nothing
    /// further ahead than `farthest` (when nearer than the far clip plane) is inside.
    explicit ViewFrustum(const Camera& camera, float farthest = 1e30f);

    bool Intersects(const Bounds& worldBox) const;

private:
    Matrix4x4 worldToView_;
    float nearPlane_;
    float farPlane_;
    // Side planes as (cos, sin) of the half-angles: a view point (x, y, d) is inside the top plane
    // when y·cos − d·sin ≤ 0.
    float cosHalfV_, sinHalfV_;
    float cosHalfH_, sinHalfH_;
};

}  // namespace platform
