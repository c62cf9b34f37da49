/*
 * Turns UI shapes given as four screen corners into ImGui draw-list calls. Points pass through
 * ToImGui and colours through ToImColor, so callers stay in bottom-up pixels. The round shapes
 * first reduce the quad to a centre and a radius; only the wheel's spokes also show the quad's
 * rotation.
 */
#include "platform/ui/OverlayDrawing.h"

#include <algorithm>
#include <utility>

#include "platform/math/Mathf.h"
#include "platform/render/Overlay.h"

namespace platform::OverlayDrawing {

ImU32 ToImColor(Color color) {
    return ImGui::ColorConvertFloat4ToU32({Mathf::Clamp01(color.r), Mathf::Clamp01(color.g), Mathf::Clamp01(color.b), Mathf::Clamp01(color.a)});
}

ImVec2 ToImGui(Vector2 bottomUpPoint) { return {bottomUpPoint.x, Overlay::ToImGuiY(bottomUpPoint.y)}; }

void FillQuad(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color) {
    list.AddQuadFilled(ToImGui(corners[0]), ToImGui(corners[1]), ToImGui(corners[2]), ToImGui(corners[3]), ToImColor(color));
}

namespace {

struct Disc {
    Vector2 centre;
    float radius;
};

// The radius is half the shorter of two adjacent sides, so a 100 by 60 quad gives 30 and the disc
// does not spill over the long edges.
Disc Inscribed(const std::array<Vector2, 4>& corners) {
    const Vector2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    const float side = std::min(Vector2::Distance(corners[0], corners[1]), Vector2::Distance(corners[1], corners[2]));
    return {centre, side * 0.5f};
}

}  // namespace

void FillDisc(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color) {
    const Disc disc = Inscribed(corners);
    list.AddCircleFilled(ToImGui(disc.centre), disc.radius, ToImColor(color), 48);
}

void SteeringWheelShape(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color) {
    const Disc disc = Inscribed(corners);
    const float rim = disc.radius * 0.16f;
    const ImU32 tint = ToImColor(color);
    // ImGui centres a stroke on its radius, so half the rim is taken off: radius 50 gives a rim of
    // 8 drawn at 46, covering 42 to 50.
    list.AddCircle(ToImGui(disc.centre), disc.radius - rim * 0.5f, tint, 64, rim);
    // Spokes to the left, right and bottom edges, so the wheel's turn is visible.
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{3, 0}}) {
        // The index pairs rely on corners running bottom left, bottom right, top right, top left.
        const Vector2 edge = (corners[static_cast<size_t>(a)] + corners[static_cast<size_t>(b)]) * 0.5f;
        const Vector2 towards = edge - disc.centre;
        const float length = towards.magnitude();
        // A quad collapsed to a point has no direction here, and the division below would be by
        // zero.
        if (length <= 0.0f) continue;
        const Vector2 end = disc.centre + towards * ((disc.radius - rim * 0.5f) / length);
        list.AddLine(ToImGui(disc.centre), ToImGui(end), tint, rim * 0.8f);
    }
    list.AddCircleFilled(ToImGui(disc.centre), disc.radius * 0.22f, tint, 32);
}

}  // namespace platform::OverlayDrawing
