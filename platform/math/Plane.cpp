/*
 * Defines a plane from a normal and a point, and finds where rays meet it by comparing projections
 * onto the normal.
 */
#include "platform/math/Plane.h"

#include <cmath>

namespace platform {

Plane::Plane(Vector3 normal_, Vector3 point) : normal(Vector3::Normalize(normal_)) {
    // A normal of (0, 1, 0) through height 3 stores -3.
    distance = -Vector3::Dot(normal, point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    const float from = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::fabs(along) < 1e-6f) {
        enter = 0.0f;
        return false;
    }
    // From height 10 straight down to height 0, this is -10 / -1 = 10. An origin exactly on the
    // plane gives 0 and returns false.
    enter = from / along;
    return enter > 0.0f;
}

}  // namespace platform
