#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace platform {
class Scene;
}
class SplineFormer;

/// The road of a level as the level's own code reads it: the "Road" object's spline, sampled, and
/// the stretches of it that carry a car.
struct LevelRoad {
    /// A stretch of drivable road: from and to in metres along the centre line, and half its width.
    struct Stretch {
        float from = 0.0f;
        float to = 0.0f;
        float halfWidth = 0.0f;
    };

    SplineFormer* spline = nullptr;
    /// Points along the spline's centre line, about `spacing` metres apart, in world space.
    std::vector<platform::Vector3> line;
    /// In order along the road: each lofting group that has a collider, verges (tagged "verge")
    /// aside (the road pieces; a gap between two is a jump). A spline without groups is one stretch of the kit's road width.
    std::vector<Stretch> surface;
    /// Half the width of the first stretch.
    float halfWidth = 0.0f;
    /// Metres along the centre line.
    float length = 0.0f;

    /// Half the road's width at `along` metres; in a gap, that of the stretch before it.
    float HalfWidthAt(float along) const;
    /// Metres from `along` to the start of the next gap in the road, or a negative number when
    /// no gap follows.
    float GapAhead(float along) const;

    /// The scene's road, or an empty answer (no spline) when it has none. Works on a scene that
    /// is built but not yet running: the spline's node values are refreshed first.
    static LevelRoad Of(const platform::Scene& scene, float spacing = 3.0f);
};
