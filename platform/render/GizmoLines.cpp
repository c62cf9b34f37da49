/*
 * Turns recorded guide shapes into ribbon geometry appended to one output buffer. Each shape is
 * broken into point strips, one for a line, three rings for a sphere and twelve edges for a box,
 * and Strip hands each of them to the ribbon builder with a width suited to its distance from the
 * camera.
 */
#include "platform/render/GizmoLines.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/LineRibbon.h"

namespace platform {
namespace {

constexpr int kCircleSegments = 24;
constexpr float kWidthPerDistance = 0.003f;

void Strip(const std::vector<Vector3>& points, bool loop, Color color, Vector3 camera, SpriteGeometry& out) {
    // Measured from the first point, so the list must not be empty, and one width serves the whole
    // strip. At 100 units it is 0.3; below about 3.3 units the 0.01 floor applies.
    const float width = std::max(0.01f, Vector3::Distance(points.front(), camera) * kWidthPerDistance);
    AppendLineRibbon(points, RibbonStyle{width, width, color, color, loop}, camera, out);
}

void Circles(const GizmoShape& shape, Vector3 camera, SpriteGeometry& out) {
    const Vector3 axes[3][2] = {{Vector3::right(), Vector3::up()}, {Vector3::up(), Vector3::forward()},
                                {Vector3::forward(), Vector3::right()}};
    for (const auto& plane : axes) {
        std::vector<Vector3> ring;
        // Steps of 15 degrees, stopping at 345: the loop flag closes the ring, so the first point
        // is not repeated.
        for (int i = 0; i < kCircleSegments; ++i) {
            const float angle = static_cast<float>(i) * 2.0f * Mathf::PI / kCircleSegments;
            ring.push_back(shape.a + (plane[0] * std::cos(angle) + plane[1] * std::sin(angle)) * shape.radius);
        }
        Strip(ring, true, shape.color, camera, out);
    }
}

void BoxEdges(const GizmoShape& shape, Vector3 camera, SpriteGeometry& out) {
    const Vector3 half = shape.b * 0.5f;
    // Bits 1, 2 and 4 choose the positive side in x, y and z: corner 5 is +x, -y, +z.
    const auto corner = [&](int bits) {
        return shape.a + Vector3{bits & 1 ? half.x : -half.x, bits & 2 ? half.y : -half.y, bits & 4 ? half.z : -half.z};
    };
    for (int from = 0; from < 8; ++from) {
        for (int bit : {1, 2, 4}) {
            // Of the 24 corner and axis pairs this drops the 12 that start on the positive side.
            if (from & bit) continue;  // each edge once, from its lower corner
            Strip({corner(from), corner(from | bit)}, false, shape.color, camera, out);
        }
    }
}

}  // namespace

void AppendGizmoLines(const std::vector<GizmoShape>& shapes, Vector3 cameraPosition, SpriteGeometry& out) {
    for (const GizmoShape& shape : shapes) {
        switch (shape.kind) {
            case GizmoShape::Kind::Line: Strip({shape.a, shape.b}, false, shape.color, cameraPosition, out); break;
            case GizmoShape::Kind::Sphere:
            case GizmoShape::Kind::WireSphere: Circles(shape, cameraPosition, out); break;
            case GizmoShape::Kind::Cube:
            case GizmoShape::Kind::WireCube: BoxEdges(shape, cameraPosition, out); break;
        }
    }
}

}  // namespace platform
