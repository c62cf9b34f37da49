/*
 * Builds a camera-facing ribbon as one quad per segment, each widened at right angles to both the
 * segment and the view towards it.
 */
#include "platform/render/LineRibbon.h"

namespace platform {

void AppendLineRibbon(const std::vector<Vector3>& points, const RibbonStyle& style, Vector3 cameraPosition,
                      SpriteGeometry& out) {
    static constexpr Vector2 kUV[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const size_t count = points.size();
    if (count < 2) return;
    // Four points make three segments, or four when looped; the modulo below then joins the last
    // point to the first.
    const size_t segments = style.loop ? count : count - 1;
    // Width and colour follow the point index, so the blend is even along the strip's points.
    const auto along = [&](size_t index) { return static_cast<float>(index) / static_cast<float>(segments); };
    for (size_t i = 0; i < segments; ++i) {
        const Vector3 a = points[i];
        const Vector3 b = points[(i + 1) % count];
        const Vector3 direction = b - a;
        const Vector3 toCamera = cameraPosition - (a + b) * 0.5f;
        const Vector3 side = Vector3::Cross(direction, toCamera);
        // The cross product vanishes for repeated points or a segment pointing at the camera,
        // leaving no side to normalize.
        if (side.magnitude() < 1e-6f) continue;
        const Vector3 unit = Vector3::Normalize(side);
        const float ta = along(i);
        const float tb = along(i + 1);
        // Half the width goes to each side: widths 1 to 3 at 0.25 give 1.5, so 0.75.
        const float wa = (style.startWidth + (style.endWidth - style.startWidth) * ta) * 0.5f;
        const float wb = (style.startWidth + (style.endWidth - style.startWidth) * tb) * 0.5f;
        const Color ca = Color::Lerp(style.startColor, style.endColor, ta);
        const Color cb = Color::Lerp(style.startColor, style.endColor, tb);
        const Vector3 corners[4] = {a - unit * wa, b - unit * wb, b + unit * wb, a + unit * wa};
        out.AddQuad(corners, kUV, {ca, cb, cb, ca});
    }
}

}  // namespace platform
