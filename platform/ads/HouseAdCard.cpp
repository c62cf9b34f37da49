/*
 * Lays out a full-screen ad card, decides what a press hits and paints the card into an ImGui draw
 * list. Resize derives the layout from the screen size, and HitTest and Draw both read it, so what
 * is seen and what is pressed stay together. The card's age switches the close corner from
 * countdown to button in both. Painting goes from back to front, and the picture comes from one
 * drawer shared by all cards.
 */
#include "platform/ads/HouseAdCard.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/HouseAdCanvas.h"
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
        // Width grows about in step with font size: text 1200 pixels wide at size 62 with 1024
        // allowed drops to about 52.9. It is measured again because the centring below needs the
        // new extent.
        size *= maxWidth / extent.x;
        extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str());
    }
    const ImVec2 at{centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f};
    if (shadow > 0.0f) list.AddText(font, size, {at.x + shadow, at.y + shadow}, ToImColor({0, 0, 0, 0.45f}), text.c_str());
    list.AddText(font, size, at, ToImColor(color), text.c_str());
}

void FillPolygon(ImDrawList& list, std::initializer_list<ImVec2> points, Color color) {
    const std::vector<ImVec2> copy(points);
    list.AddConvexPolyFilled(copy.data(), static_cast<int>(copy.size()), ToImColor(color));
}

HouseAdCard::PictureDrawer& PictureDrawerInUse() {
    static HouseAdCard::PictureDrawer drawer;
    return drawer;
}

}  // namespace

void HouseAdCard::SetPictureDrawer(PictureDrawer drawer) { PictureDrawerInUse() = std::move(drawer); }

Color HouseAdCard::CallToActionInk(Color accent) {
    // Dark letters on a light button, white on a dark one, so the label always reads.
    const float luminance = 0.2126f * accent.r + 0.7152f * accent.g + 0.0722f * accent.b;
    // The yellow accent 1, 0.76, 0.12 gives about 0.765 and gets dark ink; the green 0.18, 0.78,
    // 0.36 gives about 0.622 and gets white.
    return luminance > 0.7f ? Color{0.14f, 0.1f, 0.04f, 1} : Color::white();
}

bool HouseAdCard::Box::Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

HouseAdCard::HouseAdCard(const HouseAdPromotion& promotion, float screenWidth, float screenHeight) : promotion_(promotion) {
    Resize(screenWidth, screenHeight);
}

void HouseAdCard::Resize(float w, float h) {
    // At least one pixel a side, so a screen reported as zero still gives a positive scale.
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
    // The shares of the screen cap the scaled size. At 1280 by 720 the picture is 820 wide but 324
    // high (45% of 720, under 330); at 720 by 1280 it is 648 wide (90% of 720) and 330 high.
    const Vector2 pictureHalf{std::min(820 * s, width_ * 0.9f) * 0.5f, std::min(330 * s, height_ * 0.45f) * 0.5f};
    const Vector2 picture{width_ * 0.5f, height_ * 0.56f};
    l.picture = {picture - pictureHalf, picture + pictureHalf};
    const Vector2 actionHalf{std::min(380 * s, width_ * 0.8f) * 0.5f, 46 * s};
    const Vector2 action{width_ * 0.5f, height_ - 90 * s};
    l.callToAction = {action - actionHalf, action + actionHalf};
}

HouseAdCard::Part HouseAdCard::HitTest(Vector2 bottomUp) const {
    // Presses count y from the bottom and the layout from the top: on a 720-high screen y = 660
    // becomes 60, the height of the close button's centre.
    const Vector2 p{bottomUp.x, height_ - bottomUp.y};
    // The close corner does nothing until the button is there, so an early tap is no click.
    if (layout_.close.Contains(p)) return canClose() ? Part::Close : Part::None;
    if (p.x < 0 || p.y < 0 || p.x > width_ || p.y > height_) return Part::None;
    // The whole rest of the card counts as the ad, sky and texts included, not just the
    // call-to-action button.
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
        // The farthest corner is at most about 0.75 of the longer side from the picture's centre,
        // so every ray runs off the screen.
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
    // A darker copy six scaled pixels lower shows as the button's bottom edge; it is drawn first
    // so the button covers the rest of it.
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
    // The white border is six scaled pixels wide, and its corner radius grows by the same amount,
    // from 18 to 24 at scale 1.
    list.AddRectFilled(V(box.min - Vector2{6 * s, 6 * s}), V(box.max + Vector2{6 * s, 6 * s}), ToImColor(Color::white()), rounding + 6 * s);
    const PictureDrawer& drawer = PictureDrawerInUse();
    if (!drawer) return;
    // Intersects with the clip already in force. The pop below must match it, or later parts of
    // the card would be clipped to the picture.
    list.PushClipRect(V(box.min), V(box.max), true);
    HouseAdCanvas canvas(list);
    drawer(canvas, promotion_, box, s);
    list.PopClipRect();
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
        // Starts at the top and runs clockwise because y points down: after 0.5 of the 2 seconds
        // the arc covers a quarter turn and ends at the right.
        list.PathArcTo(V(centre), radius - 3 * s, -1.5707963f, -1.5707963f + 6.2831853f * done, 40);
        list.PathStroke(ToImColor(Color::white()), 0, 5 * s);
        // Rounds up, so the count reads 2 during the first second and 1 from then until the button
        // appears.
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
