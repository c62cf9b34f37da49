#include "platform/ads/HouseAdCard.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/OverlayDrawing.h"

namespace platform {
namespace {

using OverlayDrawing::ToImColor;

ImVec2 V(Vector2 p) { return {p.x, p.y}; }
ImVec2 V(float x, float y) { return {x, y}; }

Color Shade(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

/// Text centred on a point, shrunk until it fits `maxWidth`, with a soft drop shadow so it
/// reads over any picture.
void CentredText(ImDrawList& list, ImFont* font, const std::string& text, Vector2 centre, float size, float maxWidth,
                 Color color, float shadow) {
    if (!font || text.empty()) return;
    ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str());
    if (extent.x > maxWidth && extent.x > 0.0f) {
        size *= maxWidth / extent.x;
        extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str());
    }
    const ImVec2 at{centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f};
    if (shadow > 0.0f) list.AddText(font, size, {at.x + shadow, at.y + shadow}, ToImColor({0, 0, 0, 0.45f}), text.c_str());
    list.AddText(font, size, at, ToImColor(color), text.c_str());
}

void FillEllipse(ImDrawList& list, Vector2 centre, float rx, float ry, Color color) {
    constexpr int kSegments = 32;
    std::vector<ImVec2> points;
    points.reserve(kSegments);
    for (int i = 0; i < kSegments; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kSegments;
        points.push_back({centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)});
    }
    list.AddConvexPolyFilled(points.data(), kSegments, ToImColor(color));
}

void FillPolygon(ImDrawList& list, std::initializer_list<ImVec2> points, Color color) {
    const std::vector<ImVec2> copy(points);
    list.AddConvexPolyFilled(copy.data(), static_cast<int>(copy.size()), ToImColor(color));
}

}  // namespace

Color HouseAdCard::CallToActionInk(Color accent) {
    // Dark letters on a light button, white on a dark one, so the label always reads.
    const float luminance = 0.2126f * accent.r + 0.7152f * accent.g + 0.0722f * accent.b;
    return luminance > 0.7f ? Color{0.14f, 0.1f, 0.04f, 1} : Color::white();
}

bool HouseAdCard::Box::Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

HouseAdCard::HouseAdCard(const HouseAdPromotion& promotion, float screenWidth, float screenHeight) : promotion_(promotion) {
    Resize(screenWidth, screenHeight);
}

void HouseAdCard::Resize(float w, float h) {
    width_ = std::max(w, 1.0f);
    height_ = std::max(h, 1.0f);
    const float s = std::min(width_, height_) / 720.0f;
    Layout& l = layout_;
    l.scale = s;
    l.badge = {{20 * s, 20 * s}, {100 * s, 60 * s}};
    // The close button keeps an 88-pixel target at 720p.
    const Vector2 close{width_ - 60 * s, 60 * s};
    l.close = {close - Vector2{44 * s, 44 * s}, close + Vector2{44 * s, 44 * s}};
    l.titleCentre = {width_ * 0.5f, height_ * 0.15f};
    l.taglineCentre = {width_ * 0.5f, height_ * 0.15f + 64 * s};
    const Vector2 pictureHalf{std::min(820 * s, width_ * 0.9f) * 0.5f, std::min(330 * s, height_ * 0.45f) * 0.5f};
    const Vector2 picture{width_ * 0.5f, height_ * 0.56f};
    l.picture = {picture - pictureHalf, picture + pictureHalf};
    const Vector2 actionHalf{std::min(380 * s, width_ * 0.8f) * 0.5f, 46 * s};
    const Vector2 action{width_ * 0.5f, height_ - 90 * s};
    l.callToAction = {action - actionHalf, action + actionHalf};
}

HouseAdCard::Part HouseAdCard::HitTest(Vector2 bottomUp) const {
    const Vector2 p{bottomUp.x, height_ - bottomUp.y};
    // The close corner does nothing until the button is there, so an early tap is no click.
    if (layout_.close.Contains(p)) return canClose() ? Part::Close : Part::None;
    if (p.x < 0 || p.y < 0 || p.x > width_ || p.y > height_) return Part::None;
    return Part::Creative;
}

void HouseAdCard::Draw(ImDrawList& list, ImFont* font) const {
    const Layout& l = layout_;
    const float s = l.scale;
    const ImU32 top = ToImColor(promotion_.skyTop);
    const ImU32 horizon = ToImColor(promotion_.skyHorizon);
    list.AddRectFilledMultiColor({0, 0}, {width_, height_}, top, top, horizon, horizon);
    // Light rays from behind the picture, so the card has depth without any image file.
    const Vector2 glow = l.picture.centre();
    for (int i = 0; i < 12; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / 12.0f;
        const float a1 = a0 + 0.22f;
        const float reach = std::max(width_, height_);
        FillPolygon(list, {V(glow), V(glow.x + reach * std::cos(a0), glow.y + reach * std::sin(a0)),
                           V(glow.x + reach * std::cos(a1), glow.y + reach * std::sin(a1))},
                    {1, 1, 1, 0.07f});
    }

    list.AddRectFilled(V(l.badge.min), V(l.badge.max), ToImColor({0, 0, 0, 0.55f}), 8 * s);
    CentredText(list, font, "AD", l.badge.centre(), 26 * s, l.badge.max.x - l.badge.min.x, {1, 0.86f, 0.3f, 1}, 0);

    CentredText(list, font, promotion_.title, l.titleCentre, 62 * s, width_ * 0.8f, Color::white(), 3 * s);
    CentredText(list, font, promotion_.tagline, l.taglineCentre, 28 * s, width_ * 0.86f, {1, 1, 1, 0.94f}, 2 * s);

    DrawPicture(list);

    const Box& cta = l.callToAction;
    const float radius = (cta.max.y - cta.min.y) * 0.5f;
    list.AddRectFilled(V(cta.min + Vector2{0, 6 * s}), V(cta.max + Vector2{0, 6 * s}), ToImColor(Shade(promotion_.accent, 0.6f)), radius);
    list.AddRectFilled(V(cta.min), V(cta.max), ToImColor(promotion_.accent), radius);
    CentredText(list, font, promotion_.callToAction, cta.centre(), 38 * s, (cta.max.x - cta.min.x) * 0.8f,
                CallToActionInk(promotion_.accent), 0);

    DrawClose(list, font);
}

void HouseAdCard::DrawPicture(ImDrawList& list) const {
    const Box& box = layout_.picture;
    const float s = layout_.scale;
    const float rounding = 18 * s;
    list.AddRectFilled(V(box.min - Vector2{6 * s, 6 * s}), V(box.max + Vector2{6 * s, 6 * s}), ToImColor(Color::white()), rounding + 6 * s);
    list.PushClipRect(V(box.min), V(box.max), true);
    list.AddRectFilledMultiColor(V(box.min), V(box.max), ToImColor({0.55f, 0.8f, 1, 1}), ToImColor({0.55f, 0.8f, 1, 1}),
                                 ToImColor({0.9f, 0.96f, 1, 1}), ToImColor({0.9f, 0.96f, 1, 1}));
    if (promotion_.picture == HouseAdPromotion::Picture::Car) {
        const float height = box.max.y - box.min.y;
        const float width = box.max.x - box.min.x;
        const float groundTop = box.min.y + height * 0.62f;
        list.AddCircleFilled(V(box.max.x - width * 0.16f, box.min.y + height * 0.24f), height * 0.13f, ToImColor({1, 0.95f, 0.6f, 1}), 40);
        // Distant hills, then the verge and the road the car drives on.
        FillPolygon(list, {V(box.min.x, groundTop), V(box.min.x + width * 0.25f, groundTop - height * 0.2f), V(box.min.x + width * 0.5f, groundTop)},
                    {0.42f, 0.7f, 0.42f, 1});
        FillPolygon(list, {V(box.min.x + width * 0.35f, groundTop), V(box.min.x + width * 0.65f, groundTop - height * 0.26f), V(box.max.x, groundTop)},
                    {0.36f, 0.62f, 0.38f, 1});
        list.AddRectFilled(V(box.min.x, groundTop), V(box.max), ToImColor({0.3f, 0.6f, 0.26f, 1}));
        const float roadTop = groundTop + height * 0.1f;
        const float roadBottom = box.max.y - height * 0.04f;
        list.AddRectFilled(V(box.min.x, roadTop), V(box.max.x, roadBottom), ToImColor({0.22f, 0.23f, 0.26f, 1}));
        const float laneY = (roadTop + roadBottom) * 0.5f;
        for (float x = box.min.x + 10 * s; x < box.max.x; x += 90 * s) {
            list.AddRectFilled(V(x, laneY - 3 * s), V(x + 50 * s, laneY + 3 * s), ToImColor({1, 1, 1, 0.9f}));
        }
        const float carSize = std::min(width * 0.52f, height * 1.1f);
        // On the near lane, below the dashes.
        const Vector2 carBase{box.min.x + width * 0.55f, laneY + (roadBottom - laneY) * 0.6f};
        // Speed lines behind the car.
        for (int i = 0; i < 4; ++i) {
            const float y = carBase.y - carSize * (0.12f + 0.07f * static_cast<float>(i));
            const float x1 = carBase.x - carSize * 0.55f;
            list.AddLine(V(x1 - carSize * (0.3f + 0.08f * static_cast<float>(i % 2)), y), V(x1, y), ToImColor({1, 1, 1, 0.8f}), 4 * s);
        }
        DrawCar(list, carBase, carSize);
    } else {
        DrawLevel(list);
    }
    list.PopClipRect();
}

void HouseAdCard::DrawCar(ImDrawList& list, Vector2 base, float size) const {
    // A side view facing right; `base` is the middle of the car where the tyres touch the road.
    const float L = size * 0.5f;  // half length
    const Color paint = promotion_.main;
    FillEllipse(list, base + Vector2{0, size * 0.01f}, L * 1.05f, size * 0.045f, {0, 0, 0, 0.35f});
    const float sill = base.y - size * 0.07f;
    const float belt = base.y - size * 0.2f;
    const float roof = base.y - size * 0.33f;
    FillPolygon(list, {V(base.x - L, sill), V(base.x - L, belt + size * 0.02f), V(base.x - L * 0.9f, belt), V(base.x + L * 0.72f, belt),
                       V(base.x + L, belt + size * 0.05f), V(base.x + L, sill)},
                paint);
    FillPolygon(list, {V(base.x - L * 0.62f, belt), V(base.x - L * 0.46f, roof), V(base.x + L * 0.12f, roof), V(base.x + L * 0.44f, belt)}, paint);
    // Glass: two side windows split by the door pillar.
    const Color glass{0.16f, 0.22f, 0.32f, 1};
    const float glassTop = roof + size * 0.025f;
    FillPolygon(list, {V(base.x - L * 0.54f, belt), V(base.x - L * 0.42f, glassTop), V(base.x - L * 0.12f, glassTop), V(base.x - L * 0.12f, belt)}, glass);
    FillPolygon(list, {V(base.x - L * 0.04f, belt), V(base.x - L * 0.04f, glassTop), V(base.x + L * 0.1f, glassTop), V(base.x + L * 0.35f, belt)}, glass);
    list.AddRectFilled(V(base.x - L * 0.95f, belt + size * 0.045f), V(base.x + L * 0.95f, belt + size * 0.07f), ToImColor(promotion_.accent));
    list.AddRectFilled(V(base.x + L * 0.9f, belt + size * 0.02f), V(base.x + L, belt + size * 0.05f), ToImColor({1, 0.95f, 0.7f, 1}));
    list.AddRectFilled(V(base.x - L, belt + size * 0.025f), V(base.x - L * 0.94f, belt + size * 0.055f), ToImColor({0.95f, 0.1f, 0.08f, 1}));
    list.AddRectFilled(V(base.x - L, sill - size * 0.02f), V(base.x + L, sill), ToImColor(Shade(paint, 0.55f)));
    for (const float at : {-0.6f, 0.62f}) {
        const Vector2 hub{base.x + L * at, base.y - size * 0.08f};
        // The wheel arch: the upper half of a dark disc just wider than the tyre.
        list.PathArcTo(V(hub), size * 0.105f, 3.1415927f, 6.2831853f, 20);
        list.PathFillConvex(ToImColor(Shade(paint, 0.35f)));
        list.AddCircleFilled(V(hub), size * 0.085f, ToImColor({0.08f, 0.08f, 0.09f, 1}), 32);
        list.AddCircleFilled(V(hub), size * 0.05f, ToImColor({0.78f, 0.8f, 0.84f, 1}), 24);
        list.AddCircleFilled(V(hub), size * 0.015f, ToImColor({0.3f, 0.3f, 0.34f, 1}), 12);
    }
}

void HouseAdCard::DrawLevel(ImDrawList& list) const {
    const Box& box = layout_.picture;
    const float s = layout_.scale;
    const float width = box.max.x - box.min.x;
    const float height = box.max.y - box.min.y;
    const float horizon = box.min.y + height * 0.38f;
    const Color ground = promotion_.main;
    list.AddCircleFilled(V(box.min.x + width * 0.2f, horizon - height * 0.05f), height * 0.16f, ToImColor({1, 0.7f, 0.3f, 1}), 40);
    FillPolygon(list, {V(box.min.x, horizon), V(box.min.x + width * 0.3f, horizon - height * 0.16f), V(box.min.x + width * 0.6f, horizon)},
                Shade(ground, 0.75f));
    FillPolygon(list, {V(box.min.x + width * 0.45f, horizon), V(box.min.x + width * 0.78f, horizon - height * 0.2f), V(box.max.x, horizon)},
                Shade(ground, 0.85f));
    list.AddRectFilled(V(box.min.x, horizon), V(box.max), ToImColor(ground));
    // One bending road from the bottom edge to the horizon, wide near and narrow far.
    const ImVec2 p0{box.min.x + width * 0.45f, box.max.y + 10 * s};
    const ImVec2 p1{box.min.x + width * 0.95f, box.min.y + height * 0.75f};
    const ImVec2 p2{box.min.x + width * 0.1f, box.min.y + height * 0.55f};
    const ImVec2 p3{box.min.x + width * 0.58f, horizon + 4 * s};
    constexpr int kSteps = 48;
    auto at = [&](float t) {
        const float u = 1 - t;
        return ImVec2{u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                      u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
    };
    // The road is a strip of quads whose edges follow the curve, drawn as a white verge first
    // and the asphalt over it, so bends stay closed.
    auto edge = [&](float t, float extra, float side) {
        const ImVec2 here = at(t);
        const ImVec2 ahead = at(std::min(t + 0.01f, 1.0f));
        const ImVec2 behind = at(std::max(t - 0.01f, 0.0f));
        float dx = ahead.x - behind.x;
        float dy = ahead.y - behind.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (length > 0.0f) {
            dx /= length;
            dy /= length;
        }
        const float half = ((1 - t) * 34 + 4) * s + extra;
        return ImVec2{here.x - dy * half * side, here.y + dx * half * side};
    };
    for (const auto& [extra, colour] : {std::pair{5 * s, Color{0.96f, 0.96f, 0.96f, 1}}, std::pair{0.0f, Color{0.24f, 0.25f, 0.28f, 1}}}) {
        for (int i = 0; i < kSteps; ++i) {
            const float t0 = static_cast<float>(i) / kSteps;
            const float t1 = static_cast<float>(i + 1) / kSteps;
            list.AddQuadFilled(edge(t0, extra, 1), edge(t1, extra, 1), edge(t1, extra, -1), edge(t0, extra, -1), ToImColor(colour));
        }
    }
    for (int i = 0; i < kSteps; i += 2) {
        const float t0 = static_cast<float>(i) / kSteps;
        const float t1 = static_cast<float>(i + 1) / kSteps;
        list.AddLine(at(t0), at(t1), ToImColor({1, 1, 1, 0.9f}), std::max(1.0f, (1 - t0) * 5 * s));
    }
    // Coins along the road and the finish arch with its chequered banner.
    for (const float t : {0.2f, 0.4f, 0.6f}) {
        const ImVec2 coin = at(t);
        const float r = ((1 - t) * 16 + 5) * s;
        list.AddCircleFilled({coin.x, coin.y - r * 1.6f}, r, ToImColor({1, 0.8f, 0.1f, 1}), 20);
        list.AddCircle({coin.x, coin.y - r * 1.6f}, r * 0.65f, ToImColor({0.85f, 0.55f, 0.05f, 1}), 20, 2 * s);
    }
    const ImVec2 finish = at(0.86f);
    const float half = 34 * s;
    const float tall = 46 * s;
    list.AddRectFilled({finish.x - half - 4 * s, finish.y - tall}, {finish.x - half, finish.y}, ToImColor({0.9f, 0.9f, 0.9f, 1}));
    list.AddRectFilled({finish.x + half, finish.y - tall}, {finish.x + half + 4 * s, finish.y}, ToImColor({0.9f, 0.9f, 0.9f, 1}));
    const float cell = half / 4;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 8; ++column) {
            const bool dark = (row + column) % 2 == 0;
            const ImVec2 min{finish.x - half + column * cell, finish.y - tall - 2 * cell + row * cell};
            list.AddRectFilled(min, {min.x + cell, min.y + cell}, ToImColor(dark ? Color{0.1f, 0.1f, 0.1f, 1} : Color::white()));
        }
    }
}

void HouseAdCard::DrawClose(ImDrawList& list, ImFont* font) const {
    const Box& box = layout_.close;
    const float s = layout_.scale;
    const Vector2 centre = box.centre();
    const float radius = 26 * s;
    if (!canClose()) {
        // A ring that fills up while the player waits, with the seconds left.
        const float done = std::clamp(age_ / kCloseDelaySeconds, 0.0f, 1.0f);
        list.AddCircleFilled(V(centre), radius, ToImColor({0, 0, 0, 0.45f}), 40);
        list.PathArcTo(V(centre), radius - 3 * s, -1.5707963f, -1.5707963f + 6.2831853f * done, 40);
        list.PathStroke(ToImColor(Color::white()), 0, 5 * s);
        const int left = static_cast<int>(std::ceil(kCloseDelaySeconds - age_));
        CentredText(list, font, std::to_string(std::max(left, 1)), centre, 26 * s, radius * 2, Color::white(), 0);
        return;
    }
    list.AddCircleFilled(V(centre + Vector2{0, 3 * s}), radius, ToImColor({0, 0, 0, 0.35f}), 40);
    list.AddCircleFilled(V(centre), radius, ToImColor(Color::white()), 40);
    const float arm = radius * 0.42f;
    const ImU32 ink = ToImColor({0.12f, 0.12f, 0.14f, 1});
    list.AddLine(V(centre - Vector2{arm, arm}), V(centre + Vector2{arm, arm}), ink, 5 * s);
    list.AddLine(V(centre + Vector2{-arm, arm}), V(centre + Vector2{arm, -arm}), ink, 5 * s);
}

}  // namespace platform
