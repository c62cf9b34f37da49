#pragma once

#include "platform/math/Vector3.h"

namespace platform {

/// A half-line: an origin and a direction (normalised on construction, as callers expect
/// GetPoint(distance) to measure metres).
struct Ray {
    Vector3 origin;
    Vector3 direction;

    constexpr Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(Vector3::Normalize(direction_)) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
