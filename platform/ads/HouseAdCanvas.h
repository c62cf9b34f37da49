#pragma once

#include <initializer_list>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

struct ImDrawList;

namespace platform {

/// What a house ad's picture is drawn with: filled shapes and lines in screen pixels from the top
/// left, clipped to the picture's frame. The game draws its pictures through it without knowing
/// the overlay's drawing library.
class HouseAdCanvas {
public:
    explicit HouseAdCanvas(ImDrawList& list) : list_(list) {}

    /// A convex polygon, its corners in order round it.
    void Polygon(std::initializer_list<Vector2> corners, Color color);
    void Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color);
    void Rect(Vector2 min, Vector2 max, Color color);
    /// A rectangle shading from `top` at its top edge to `bottom` at its bottom edge.
    void VerticalGradient(Vector2 min, Vector2 max, Color top, Color bottom);
    void Disc(Vector2 centre, float radius, Color color, int segments);
    void Ellipse(Vector2 centre, float radiusX, float radiusY, Color color);
    /// The outline of a circle, `thickness` wide.
    void Ring(Vector2 centre, float radius, Color color, int segments, float thickness);
    /// The part of a disc between two angles (radians, clockwise on the screen from +x).
    void Sector(Vector2 centre, float radius, float fromAngle, float toAngle, Color color, int segments);
    void Line(Vector2 from, Vector2 to, Color color, float thickness);

private:
    ImDrawList& list_;
};

}  // namespace platform
