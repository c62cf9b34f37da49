#pragma once

#include <vector>

#include "platform/math/Vector3.h"

class SplineFormer;

/// The centre line of the road being edited, as points along its lofted spline, and the spot on
/// it nearest to a tap (where the palette puts an item).
struct RoadLine {
    /// Half the width of the kit's road piece, metres.
    static constexpr float kHalfWidth = 4.5f;

    struct Spot {
        platform::Vector3 point;
        /// Unit, along the road.
        platform::Vector3 direction{0.0f, 0.0f, 1.0f};
        /// Metres right of the centre line (signed) and from it (plain).
        float across = 0.0f;
        float distance = 0.0f;
        /// Metres along the road.
        float along = 0.0f;
    };

    std::vector<platform::Vector3> points;
    float length = 0.0f;

    /// About one point every `spacing` metres along the spline (none with fewer than two nodes).
    static RoadLine Of(const SplineFormer& former, float spacing = 2.0f);
    static RoadLine Through(std::vector<platform::Vector3> points);
    /// The nearest spot of the line to `point` on the ground plane (the first point's spot when
    /// the line is empty).
    Spot Nearest(platform::Vector3 point) const;
};
