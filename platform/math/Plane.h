#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace platform {

/// An infinite plane: the points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    /// Plane through `point` facing `normal` (normalised here).
    Plane(Vector3 normal_, Vector3 point);

    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    /// Distance along the ray to the plane in `enter`. False when the ray is parallel (enter 0) or
    /// the plane lies behind the origin (enter negative).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace platform
