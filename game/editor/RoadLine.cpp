/*
 * Turns a spline into a chain of points and finds the place on that chain closest to a given
 * position. Of samples the spline and passes the points to Through, which sums the length; Nearest
 * then works on the points alone.
 */
#include "game/editor/RoadLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "splines/former/SplineFormer.h"

using platform::Vector3;

RoadLine RoadLine::Through(std::vector<Vector3> points) {
    RoadLine line;
    line.points = std::move(points);
    for (size_t i = 1; i < line.points.size(); ++i) line.length += Vector3::Distance(line.points[i - 1], line.points[i]);
    return line;
}

RoadLine RoadLine::Of(const SplineFormer& former, float spacing) {
    if (former.Nodes.size() < 2 || former.SplineLength() <= 0.0f) return {};
    // A 300 m spline at 2 m spacing asks for 150 points; at the cap of 20000 the spacing widens
    // instead.
    const int count = std::clamp(static_cast<int>(former.SplineLength() / spacing), 2, 20000);
    return Through(former.GetSplinePoints(count));
}

RoadLine::Spot RoadLine::Nearest(Vector3 point) const {
    Spot best;
    // The distance stays 0 here, so a caller has to check for an empty line itself.
    if (points.empty()) return best;
    best.point = points.front();
    best.distance = std::numeric_limits<float>::max();
    float along = 0.0f;
    const Vector3 flat{point.x, 0.0f, point.z};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 a{points[i].x, 0.0f, points[i].z};
        const Vector3 b{points[i + 1].x, 0.0f, points[i + 1].z};
        const Vector3 span = b - a;
        const float spanLength = span.magnitude();
        if (spanLength < 1e-5f) continue;
        const Vector3 direction = span / spanLength;
        // For a segment from (0, 0, 0) to (0, 0, 10) and a point at (3, 0, 4), t is 4, distance 3
        // and across +3.
        const float t = std::clamp(Vector3::Dot(flat - a, direction), 0.0f, spanLength);
        const Vector3 foot = a + direction * t;
        const float distance = Vector3::Distance(foot, flat);
        if (distance < best.distance) {
            best.point = Vector3::LerpUnclamped(points[i], points[i + 1], t / spanLength);
            best.direction = direction;
            best.distance = distance;
            // Right of the direction of travel in a left-handed world (x right, z forward).
            best.across = Vector3::Dot(flat - foot, Vector3::Cross(Vector3::up(), direction));
            best.along = along + t;
        }
        along += spanLength;
    }
    if (best.distance == std::numeric_limits<float>::max()) best.distance = Vector3::Distance(best.point, point);
    return best;
}
