#include "platform/ui/OverlayDrawing.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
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
    list.AddCircle(ToImGui(disc.centre), disc.radius - rim * 0.5f, tint, 64, rim);
    // Spokes to the left, right and bottom edges, so the wheel's turn is visible.
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{3, 0}}) {
        const Vector2 edge = (corners[static_cast<size_t>(a)] + corners[static_cast<size_t>(b)]) * 0.5f;
        const Vector2 towards = edge - disc.centre;
        const float length = towards.magnitude();
        if (length <= 0.0f) continue;
        const Vector2 end = disc.centre + towards * ((disc.radius - rim * 0.5f) / length);
        list.AddLine(ToImGui(disc.centre), ToImGui(end), tint, rim * 0.8f);
    }
    list.AddCircleFilled(ToImGui(disc.centre), disc.radius * 0.22f, tint, 32);
}

void FillRounded(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color) {
    ImVec2 low = ToImGui(corners[0]);
    ImVec2 high = low;
    for (const Vector2& corner : corners) {
        const ImVec2 at = ToImGui(corner);
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    // Corners and rim grow with a button's size but more slowly on a large panel, which would
    // otherwise turn into a pill with a thick frame.
    const float side = std::min(high.x - low.x, high.y - low.y);
    const float rounding = std::min(side * 0.22f, 16.0f + side * 0.06f);
    list.AddRectFilled(low, high, ToImColor(color), rounding);
    const float rim = std::max(1.5f, std::min(side * 0.03f, 2.0f + side * 0.01f));
    list.AddRect(low, high, ToImColor({1.0f, 1.0f, 1.0f, 0.45f * color.a}), rounding, ImDrawFlags_None, rim);
}

void FillTriangle(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color) {
    const Vector2 tip = (corners[2] + corners[3]) * 0.5f;
    list.AddTriangleFilled(ToImGui(corners[0]), ToImGui(corners[1]), ToImGui(tip), ToImColor(color));
}

namespace {

/// The needle's direction at `rpm`: straight up turned counter-clockwise by 175 − rpm / 20 degrees.
Vector2 DialDirection(float rpm) {
    const float radians = (175.0f - rpm / 20.0f) * 3.14159265f / 180.0f;
    return {-std::sin(radians), std::cos(radians)};
}

}  // namespace

void TachometerDial(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color) {
    const Disc disc = Inscribed(corners);
    list.AddCircleFilled(ToImGui(disc.centre), disc.radius, ToImColor(color), 64);
    list.AddCircle(ToImGui(disc.centre), disc.radius - 1.0f, ToImColor({1.0f, 1.0f, 1.0f, 0.5f}), 64, std::max(1.5f, disc.radius * 0.025f));
    constexpr float kRedFrom = 4500.0f;
    constexpr float kTop = 5300.0f;
    const ImU32 white = ToImColor(Color::white());
    const ImU32 red = ToImColor({1.0f, 0.18f, 0.12f, 1.0f});
    // The red band: short strokes along the rim, close enough to read as one arc.
    for (float rpm = kRedFrom; rpm < kTop; rpm += 50.0f) {
        const Vector2 a = DialDirection(rpm);
        const Vector2 b = DialDirection(std::min(kTop, rpm + 55.0f));
        const float r = disc.radius * 0.86f;
        list.AddLine(ToImGui(disc.centre + a * r), ToImGui(disc.centre + b * r), red, disc.radius * 0.09f);
    }
    ImFont* font = Overlay::boldFont();
    const float digits = disc.radius * 0.22f;
    for (int step = 0; step * 500.0f <= kTop; ++step) {
        const float rpm = step * 500.0f;
        const bool major = step % 2 == 0;
        const Vector2 direction = DialDirection(rpm);
        const float outer = disc.radius * 0.92f;
        const float inner = disc.radius * (major ? 0.74f : 0.82f);
        list.AddLine(ToImGui(disc.centre + direction * inner), ToImGui(disc.centre + direction * outer), rpm >= kRedFrom ? red : white,
                     std::max(1.5f, disc.radius * (major ? 0.04f : 0.025f)));
        if (!major || !font) continue;
        const std::string label = std::to_string(step / 2);
        const ImVec2 extent = font->CalcTextSizeA(digits, FLT_MAX, 0.0f, label.c_str());
        const ImVec2 at = ToImGui(disc.centre + direction * (disc.radius * 0.58f));
        list.AddText(font, digits, {at.x - extent.x * 0.5f, at.y - extent.y * 0.5f}, white, label.c_str());
    }
}

}  // namespace platform::OverlayDrawing
