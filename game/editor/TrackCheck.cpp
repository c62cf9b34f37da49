/*
 * Judges a road from its sampled points alone, before it is driven. Examine checks the length
 * first, then slides RadiusThrough along the line and reports the tightest bend below the minimum,
 * with its place; an empty reason means nothing was found.
 */
#include "game/editor/TrackCheck.h"

#include <cmath>

using platform::Vector3;

namespace TrackCheck {

float RadiusThrough(Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab{b.x - a.x, 0.0f, b.z - a.z};
    const Vector3 bc{c.x - b.x, 0.0f, c.z - b.z};
    const Vector3 ca{a.x - c.x, 0.0f, a.z - c.z};
    const float twiceArea = std::abs(ab.x * bc.z - ab.z * bc.x);
    if (twiceArea < 1e-6f) return 1e9f;
    // The circumradius: the product of the sides over four times the area. Sides 3, 4 and 5 give
    // twiceArea 12 and 60 / 24 = 2.5.
    return ab.magnitude() * bc.magnitude() * ca.magnitude() / (2.0f * twiceArea);
}

Finding Examine(const RoadLine& line) {
    Finding finding;
    if (line.points.size() < 2 || line.length < kMinimumLength) {
        finding.reason = "too short: a track needs " + std::to_string(static_cast<int>(kMinimumLength)) + " m of road";
        finding.spot = line.points.empty() ? Vector3{} : line.points.back();
        finding.along = line.length;
        return finding;
    }
    // Three points about 4 m apart on each side measure the bend around each point.
    const size_t span = 2;
    float along = 0.0f;
    float tightest = 1e9f;
    for (size_t i = 1; i < line.points.size(); ++i) {
        along += Vector3::Distance(line.points[i - 1], line.points[i]);
        // The ends lack a neighbour on one side, but their distance still counts towards along.
        if (i < span || i + span >= line.points.size()) continue;
        const float radius = RadiusThrough(line.points[i - span], line.points[i], line.points[i + span]);
        if (radius < kMinimumRadius && radius < tightest) {
            tightest = radius;
            finding.spot = line.points[i];
            finding.along = along;
        }
    }
    if (tightest < kMinimumRadius) {
        finding.reason = "bend too tight: a radius of " + std::to_string(static_cast<int>(std::round(tightest))) +
                         " m, at least " + std::to_string(static_cast<int>(kMinimumRadius)) + " m";
    }
    return finding;
}

}  // namespace TrackCheck
