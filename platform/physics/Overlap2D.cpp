/*
 * Decides whether two flat shapes, each a circle or a polygon taken to be convex, share at least
 * one point. Overlaps picks the test by shape kind: centre distance for two circles, edge distance
 * for a circle and a polygon, projection onto edge normals for two polygons.
 */
#include "platform/physics/Overlap2D.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

using Shape = Collider2D::WorldShape;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
Vector2 Sub(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }

// True when some edge normal of `a` separates the two polygons.
bool HasSeparatingEdge(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        const Vector2 edge = Sub(a[(i + 1) % a.size()], a[i]);
        // Left unnormalised: both polygons' projections scale by the same edge length and only
        // their order matters.
        const Vector2 axis{-edge.y, edge.x};
        float minA = std::numeric_limits<float>::max(), maxA = -minA, minB = minA, maxB = -minA;
        for (const Vector2 p : a) {
            minA = std::min(minA, Dot(p, axis));
            maxA = std::max(maxA, Dot(p, axis));
        }
        for (const Vector2 p : b) {
            minB = std::min(minB, Dot(p, axis));
            maxB = std::max(maxB, Dot(p, axis));
        }
        // The strict comparison lets touching polygons overlap: squares spanning x 0 to 1 and 1 to
        // 2 project on axis (-1, 0) to -1..0 and -2..-1, which share -1.
        if (maxA < minB || maxB < minA) return true;
    }
    return false;
}

bool PolygonsOverlap(const Shape& a, const Shape& b) {
    // Each polygon has to supply its own normals, since a gap may show on only one of the two
    // sets.
    return !HasSeparatingEdge(a.corners, b.corners) && !HasSeparatingEdge(b.corners, a.corners);
}

// Corners run counter-clockwise, so inside means left of (or on) every edge.
bool Contains(const std::vector<Vector2>& polygon, Vector2 point) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        if (Cross(Sub(polygon[(i + 1) % polygon.size()], polygon[i]), Sub(point, polygon[i])) < 0.0f) return false;
    }
    return true;
}

float SquaredDistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 edge = Sub(to, from);
    const float length2 = Dot(edge, edge);
    // An edge of zero length falls back to its start point. For (0,0) to (4,0) and point (6,3),
    // 24/16 = 1.5 clamps to 1, giving squared distance 4 + 9 = 13.
    const float t = length2 > 0.0f ? std::clamp(Dot(Sub(point, from), edge) / length2, 0.0f, 1.0f) : 0.0f;
    const Vector2 closest{from.x + edge.x * t, from.y + edge.y * t};
    const Vector2 gap = Sub(point, closest);
    return Dot(gap, gap);
}

bool CirclePolygonOverlap(const Shape& circle, const Shape& polygon) {
    // A small circle deep inside the polygon reaches no edge, so the centre is tested first.
    if (Contains(polygon.corners, circle.center)) return true;
    const float r2 = circle.radius * circle.radius;
    for (size_t i = 0; i < polygon.corners.size(); ++i) {
        const Vector2 from = polygon.corners[i];
        const Vector2 to = polygon.corners[(i + 1) % polygon.corners.size()];
        if (SquaredDistanceToSegment(circle.center, from, to) <= r2) return true;
    }
    return false;
}

}  // namespace

bool Overlaps(const Shape& a, const Shape& b) {
    if (a.isCircle && b.isCircle) {
        const Vector2 gap = Sub(a.center, b.center);
        const float reach = a.radius + b.radius;
        return Dot(gap, gap) <= reach * reach;
    }
    if (a.isCircle) return CirclePolygonOverlap(a, b);
    if (b.isCircle) return CirclePolygonOverlap(b, a);
    return PolygonsOverlap(a, b);
}

}  // namespace platform
