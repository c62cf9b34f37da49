/*
 * Turns the game's picture shapes into Dear ImGui draw-list calls, converting points and colours
 * on the way. The canvas keeps nothing between calls, so shapes enter the list in call order and
 * later ones cover earlier ones. Coordinates go through unchanged, with y growing downwards, and
 * clipping is left to whoever set up the list.
 */
#include "platform/ads/HouseAdCanvas.h"

#include <imgui.h>

#include <cmath>
#include <vector>

#include "platform/ui/OverlayDrawing.h"

namespace platform {

namespace {
using OverlayDrawing::ToImColor;
ImVec2 V(Vector2 p) { return {p.x, p.y}; }
}  // namespace

void HouseAdCanvas::Polygon(std::initializer_list<Vector2> corners, Color color) {
    // ImGui wants one contiguous array of its own point type, so the corners are copied. It
    // expects them clockwise for anti-aliased fills.
    std::vector<ImVec2> points;
    points.reserve(corners.size());
    for (Vector2 corner : corners) points.push_back(V(corner));
    list_.AddConvexPolyFilled(points.data(), static_cast<int>(points.size()), ToImColor(color));
}

void HouseAdCanvas::Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) {
    list_.AddQuadFilled(V(a), V(b), V(c), V(d), ToImColor(color));
}

void HouseAdCanvas::Rect(Vector2 min, Vector2 max, Color color) { list_.AddRectFilled(V(min), V(max), ToImColor(color)); }

void HouseAdCanvas::VerticalGradient(Vector2 min, Vector2 max, Color top, Color bottom) {
    // ImGui takes the corner colours clockwise from the upper left, hence top twice and then
    // bottom twice.
    list_.AddRectFilledMultiColor(V(min), V(max), ToImColor(top), ToImColor(top), ToImColor(bottom), ToImColor(bottom));
}

void HouseAdCanvas::Disc(Vector2 centre, float radius, Color color, int segments) {
    list_.AddCircleFilled(V(centre), radius, ToImColor(color), segments);
}

void HouseAdCanvas::Ellipse(Vector2 centre, float rx, float ry, Color color) {
    constexpr int kSegments = 32;
    std::vector<ImVec2> points;
    points.reserve(kSegments);
    for (int i = 0; i < kSegments; ++i) {
        // Steps through a full turn in 32 parts: i = 8 is a quarter turn, the point straight below
        // the centre.
        const float angle = 6.2831853f * static_cast<float>(i) / kSegments;
        points.push_back({centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)});
    }
    list_.AddConvexPolyFilled(points.data(), kSegments, ToImColor(color));
}

void HouseAdCanvas::Ring(Vector2 centre, float radius, Color color, int segments, float thickness) {
    list_.AddCircle(V(centre), radius, ToImColor(color), segments, thickness);
}

void HouseAdCanvas::Sector(Vector2 centre, float radius, float fromAngle, float toAngle, Color color, int segments) {
    list_.PathArcTo(V(centre), radius, fromAngle, toAngle, segments);
    list_.PathFillConvex(ToImColor(color));
}

void HouseAdCanvas::Line(Vector2 from, Vector2 to, Color color, float thickness) {
    list_.AddLine(V(from), V(to), ToImColor(color), thickness);
}

}  // namespace platform
