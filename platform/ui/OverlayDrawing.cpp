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

namespace {

/// Shapes drawn while it lives take no texture (see Overlay::untexturedShapes).
class Untextured {
public:
    explicit Untextured(ImDrawList& list) : list_(list) { list_.PushTextureID(Overlay::untexturedShapes()); }
    ~Untextured() { list_.PopTextureID(); }
    Untextured(const Untextured&) = delete;
    Untextured& operator=(const Untextured&) = delete;

private:
    ImDrawList& list_;
};

}  // namespace

void FillQuad(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color) {
    const Untextured shapes(list);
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
    const Untextured shapes(list);
    list.AddCircleFilled(ToImGui(disc.centre), disc.radius, ToImColor(color), 48);
}

void SteeringWheelShape(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color) {
    const Disc disc = Inscribed(corners);
    const float rim = disc.radius * 0.16f;
    const ImU32 tint = ToImColor(color);
    const Untextured shapes(list);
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

namespace {

/// The quad's bounds on the screen, in ImGui's top-down pixels.
void ScreenBounds(const std::array<Vector2, 4>& corners, ImVec2& low, ImVec2& high) {
    low = ToImGui(corners[0]);
    high = low;
    for (const Vector2& corner : corners) {
        const ImVec2 at = ToImGui(corner);
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
}

// Corners grow with a button's size but more slowly on a large panel, which would otherwise turn
// into a pill.
float Rounding(float side) { return std::min(side * 0.22f, 16.0f + side * 0.06f); }

}  // namespace

void FillRounded(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color) {
    ImVec2 low, high;
    ScreenBounds(corners, low, high);
    // The rim grows slowly too, so a large panel gets no thick frame.
    const float side = std::min(high.x - low.x, high.y - low.y);
    const float rounding = Rounding(side);
    const Untextured shapes(list);
    list.AddRectFilled(low, high, ToImColor(color), rounding);
    const float rim = std::max(1.5f, std::min(side * 0.03f, 2.0f + side * 0.01f));
    list.AddRect(low, high, ToImColor({1.0f, 1.0f, 1.0f, 0.45f * color.a}), rounding, ImDrawFlags_None, rim);
}

void FocusFrame(ImDrawList& list, const std::array<Vector2, 4>& corners) {
    ImVec2 low, high;
    ScreenBounds(corners, low, high);
    const float side = std::min(high.x - low.x, high.y - low.y);
    const float gap = std::max(3.0f, side * 0.06f);
    const float thickness = std::max(3.0f, side * 0.06f);
    low = {low.x - gap, low.y - gap};
    high = {high.x + gap, high.y + gap};
    const float rounding = Rounding(side) + gap;
    const Untextured shapes(list);
    // A dark edge under the bright one, so the frame shows on light and dark screens alike.
    list.AddRect(low, high, ToImColor({0.05f, 0.05f, 0.1f, 0.8f}), rounding, ImDrawFlags_None, thickness + 3.0f);
    list.AddRect(low, high, ToImColor({1.0f, 0.85f, 0.15f, 1.0f}), rounding, ImDrawFlags_None, thickness);
}

void FillTriangle(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color) {
    const Vector2 tip = (corners[2] + corners[3]) * 0.5f;
    const Untextured shapes(list);
    list.AddTriangleFilled(ToImGui(corners[0]), ToImGui(corners[1]), ToImGui(tip), ToImColor(color));
}

void FillStar(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color) {
    const Disc disc = Inscribed(corners);
    // Up on the screen is toward the top edge, so a turned rectangle turns its star.
    Vector2 up = (corners[2] + corners[3]) * 0.5f - disc.centre;
    const float length = up.magnitude();
    if (!(length > 0.0f)) return;
    up = up * (1.0f / length);
    const Vector2 right{-up.y, up.x};
    // The inner points sit where the star's edges cross: 0.382 of the outer radius.
    constexpr float kInner = 0.382f;
    std::array<Vector2, 10> rim;
    for (size_t i = 0; i < rim.size(); ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 5.0f;
        const float radius = disc.radius * ((i % 2) == 0 ? 1.0f : kInner);
        rim[i] = disc.centre + (up * std::cos(angle) + right * std::sin(angle)) * radius;
    }
    const ImU32 tint = ToImColor(color);
    // A fan from the centre, since the star is not convex but each of its ten wedges is. The
    // wedges' soft edges would overlap along the seams and draw dark spokes through a see-through
    // star, so the fan is filled hard-edged.
    const ImDrawListFlags flags = list.Flags;
    list.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    for (size_t i = 0; i < rim.size(); ++i) {
        list.AddTriangleFilled(ToImGui(disc.centre), ToImGui(rim[i]), ToImGui(rim[(i + 1) % rim.size()]), tint);
    }
    list.Flags = flags;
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
    constexpr float kRedFrom = 4500.0f;
    constexpr float kTop = 5300.0f;
    constexpr int kSteps = 10;  // ticks every 500 rpm, numbered every 1000
    const ImU32 white = ToImColor(Color::white());
    const ImU32 red = ToImColor({1.0f, 0.18f, 0.12f, 1.0f});
    {
        const Untextured shapes(list);
        const ImVec2 centre = ToImGui(disc.centre);
        list.AddCircleFilled(centre, disc.radius, ToImColor(color), 64);
        list.AddCircle(centre, disc.radius - 1.0f, ToImColor({1.0f, 1.0f, 1.0f, 0.5f}), 64, std::max(1.5f, disc.radius * 0.025f));
        // The red band: one stroke along the rim. On screen (y down) the needle's direction at
        // `rpm` lies at -(175 - rpm / 20 + 90) degrees.
        const auto screenAngle = [](float rpm) { return -(265.0f - rpm / 20.0f) * 3.14159265f / 180.0f; };
        list.PathArcTo(centre, disc.radius * 0.86f, screenAngle(kRedFrom), screenAngle(kTop), 16);
        list.PathStroke(red, ImDrawFlags_None, disc.radius * 0.09f);
        for (int step = 0; step <= kSteps; ++step) {
            const float rpm = static_cast<float>(step) * 500.0f;
            const bool major = step % 2 == 0;
            const Vector2 direction = DialDirection(rpm);
            const float outer = disc.radius * 0.92f;
            const float inner = disc.radius * (major ? 0.74f : 0.82f);
            list.AddLine(ToImGui(disc.centre + direction * inner), ToImGui(disc.centre + direction * outer), rpm >= kRedFrom ? red : white,
                         std::max(1.5f, disc.radius * (major ? 0.04f : 0.025f)));
        }
    }
    ImFont* font = Overlay::boldFont();
    if (!font) return;
    const float digits = disc.radius * 0.22f;
    for (int step = 0; step <= kSteps; step += 2) {
        const std::string label = std::to_string(step / 2);
        const ImVec2 extent = font->CalcTextSizeA(digits, FLT_MAX, 0.0f, label.c_str());
        const ImVec2 at = ToImGui(disc.centre + DialDirection(static_cast<float>(step) * 500.0f) * (disc.radius * 0.58f));
        list.AddText(font, digits, {at.x - extent.x * 0.5f, at.y - extent.y * 0.5f}, white, label.c_str());
    }
}

}  // namespace platform::OverlayDrawing
