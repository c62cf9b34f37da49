#pragma once

#include "platform/math/Vector3.h"

/// Vector helpers of the spline toolkit.
class CurvatoVector3Extensions {
public:
    /// Cubic Bezier of four control points; t is clamped into [0, 1].
    static platform::Vector3 Bezier(platform::Vector3 p0, platform::Vector3 p1, platform::Vector3 p2,
                                    platform::Vector3 p3, float t);
    /// Component-wise product.
    static platform::Vector3 Mul(platform::Vector3 a, platform::Vector3 b);
};
