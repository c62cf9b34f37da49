/*
 * Paints the picture of a house ad from flat shapes, back to front, so each shape hides what it
 * overlaps and the order of the calls is part of the result. The entry point at the end lays down
 * a sky, then hands over to one of two scenes: a car on a country road or a winding road to a
 * finish arch. Places come from fractions of the frame, while stroke widths and small details
 * scale with the pixel factor. Y grows downwards, so subtracting moves a point up. Nothing is kept
 * between calls.
 */
#include "game/ads/HouseAdPictures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ads/HouseAdCanvas.h"

using namespace platform;

namespace {

using Box = HouseAdCard::Box;

// Darkens for factors below 1 and leaves alpha as it is, so a shaded part stays as opaque as its
// paint.
Color Shade(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

/// A side view facing right; `base` is the middle of the car where the tyres touch the road.
void DrawCar(HouseAdCanvas& canvas, const HouseAdPromotion& promotion, Vector2 base, float size) {
    const float L = size * 0.5f;  // half length
    const Color paint = promotion.main;
    canvas.Ellipse(base + Vector2{0, size * 0.01f}, L * 1.05f, size * 0.045f, {0, 0, 0, 0.35f});
    // Heights are measured up from the road: with `size` 100 the sill is 7 above it, the belt 20
    // and the roof 33.
    const float sill = base.y - size * 0.07f;
    const float belt = base.y - size * 0.2f;
    const float roof = base.y - size * 0.33f;
    canvas.Polygon({{base.x - L, sill}, {base.x - L, belt + size * 0.02f}, {base.x - L * 0.9f, belt}, {base.x + L * 0.72f, belt},
                    {base.x + L, belt + size * 0.05f}, {base.x + L, sill}},
                   paint);
    // The cabin stands on the belt line in the body's own paint, so the two polygons read as one
    // shell.
    canvas.Polygon({{base.x - L * 0.62f, belt}, {base.x - L * 0.46f, roof}, {base.x + L * 0.12f, roof}, {base.x + L * 0.44f, belt}}, paint);
    // Glass: two side windows split by the door pillar.
    const Color glass{0.16f, 0.22f, 0.32f, 1};
    const float glassTop = roof + size * 0.025f;
    canvas.Polygon({{base.x - L * 0.54f, belt}, {base.x - L * 0.42f, glassTop}, {base.x - L * 0.12f, glassTop}, {base.x - L * 0.12f, belt}}, glass);
    canvas.Polygon({{base.x - L * 0.04f, belt}, {base.x - L * 0.04f, glassTop}, {base.x + L * 0.1f, glassTop}, {base.x + L * 0.35f, belt}}, glass);
    // The stripe stops at 0.95 L because the bonnet slopes down to the nose; there the body's top
    // is about 0.041 `size` below the belt, still just above the stripe's 0.045.
    canvas.Rect({base.x - L * 0.95f, belt + size * 0.045f}, {base.x + L * 0.95f, belt + size * 0.07f}, promotion.accent);
    canvas.Rect({base.x + L * 0.9f, belt + size * 0.02f}, {base.x + L, belt + size * 0.05f}, {1, 0.95f, 0.7f, 1});
    canvas.Rect({base.x - L, belt + size * 0.025f}, {base.x - L * 0.94f, belt + size * 0.055f}, {0.95f, 0.1f, 0.08f, 1});
    canvas.Rect({base.x - L, sill - size * 0.02f}, {base.x + L, sill}, Shade(paint, 0.55f));
    // Wheels go on after the body because the arches and tyres have to cover its lower edge. The
    // positions are in half lengths from the middle.
    for (const float at : {-0.6f, 0.62f}) {
        const Vector2 hub{base.x + L * at, base.y - size * 0.08f};
        // The wheel arch: the upper half of a dark disc just wider than the tyre.
        canvas.Sector(hub, size * 0.105f, 3.1415927f, 6.2831853f, Shade(paint, 0.35f), 20);
        canvas.Disc(hub, size * 0.085f, {0.08f, 0.08f, 0.09f, 1}, 32);
        canvas.Disc(hub, size * 0.05f, {0.78f, 0.8f, 0.84f, 1}, 24);
        canvas.Disc(hub, size * 0.015f, {0.3f, 0.3f, 0.34f, 1}, 12);
    }
}

void DrawCarScene(HouseAdCanvas& canvas, const HouseAdPromotion& promotion, const Box& box, float s) {
    const float height = box.max.y - box.min.y;
    const float width = box.max.x - box.min.x;
    // For a frame 100 high the ground starts at 62, the road runs from 72 to 96, the lane dashes
    // sit at 84 and the tyres at about 91.
    const float groundTop = box.min.y + height * 0.62f;
    canvas.Disc({box.max.x - width * 0.16f, box.min.y + height * 0.24f}, height * 0.13f, {1, 0.95f, 0.6f, 1}, 40);
    // Distant hills, then the verge and the road the car drives on.
    canvas.Polygon({{box.min.x, groundTop}, {box.min.x + width * 0.25f, groundTop - height * 0.2f}, {box.min.x + width * 0.5f, groundTop}},
                   {0.42f, 0.7f, 0.42f, 1});
    canvas.Polygon({{box.min.x + width * 0.35f, groundTop}, {box.min.x + width * 0.65f, groundTop - height * 0.26f}, {box.max.x, groundTop}},
                   {0.36f, 0.62f, 0.38f, 1});
    canvas.Rect({box.min.x, groundTop}, box.max, {0.3f, 0.6f, 0.26f, 1});
    const float roadTop = groundTop + height * 0.1f;
    const float roadBottom = box.max.y - height * 0.04f;
    canvas.Rect({box.min.x, roadTop}, {box.max.x, roadBottom}, {0.22f, 0.23f, 0.26f, 1});
    const float laneY = (roadTop + roadBottom) * 0.5f;
    // Dashes of 50 with gaps of 40, times `s`. `s` must be above zero, or `x` would never advance
    // to the right edge.
    for (float x = box.min.x + 10 * s; x < box.max.x; x += 90 * s) {
        canvas.Rect({x, laneY - 3 * s}, {x + 50 * s, laneY + 3 * s}, {1, 1, 1, 0.9f});
    }
    // The smaller limit wins, so the car fits wide and flat frames alike: 600 by 200 gives
    // min(312, 220) = 220.
    const float carSize = std::min(width * 0.52f, height * 1.1f);
    // On the near lane, below the dashes.
    const Vector2 carBase{box.min.x + width * 0.55f, laneY + (roadBottom - laneY) * 0.6f};
    // Speed lines behind the car.
    for (int i = 0; i < 4; ++i) {
        // The four lines lie 0.12, 0.19, 0.26 and 0.33 car sizes above the tyres, the last level
        // with the roof. They end 0.05 behind the tail, which is at 0.5.
        const float y = carBase.y - carSize * (0.12f + 0.07f * static_cast<float>(i));
        const float x1 = carBase.x - carSize * 0.55f;
        canvas.Line({x1 - carSize * (0.3f + 0.08f * static_cast<float>(i % 2)), y}, {x1, y}, {1, 1, 1, 0.8f}, 4 * s);
    }
    DrawCar(canvas, promotion, carBase, carSize);
}

void DrawLevel(HouseAdCanvas& canvas, const HouseAdPromotion& promotion, const Box& box, float s) {
    const float width = box.max.x - box.min.x;
    const float height = box.max.y - box.min.y;
    const float horizon = box.min.y + height * 0.38f;
    const Color ground = promotion.main;
    canvas.Disc({box.min.x + width * 0.2f, horizon - height * 0.05f}, height * 0.16f, {1, 0.7f, 0.3f, 1}, 40);
    canvas.Polygon({{box.min.x, horizon}, {box.min.x + width * 0.3f, horizon - height * 0.16f}, {box.min.x + width * 0.6f, horizon}},
                   Shade(ground, 0.75f));
    canvas.Polygon({{box.min.x + width * 0.45f, horizon}, {box.min.x + width * 0.78f, horizon - height * 0.2f}, {box.max.x, horizon}},
                   Shade(ground, 0.85f));
    canvas.Rect({box.min.x, horizon}, box.max, ground);
    // One bending road from the bottom edge to the horizon, wide near and narrow far.
    const Vector2 p0{box.min.x + width * 0.45f, box.max.y + 10 * s};
    // The two inner control points pull to opposite sides, which gives the road its S shape; the
    // curve itself meets just `p0`, slightly below the frame, and `p3`, just under the horizon.
    const Vector2 p1{box.min.x + width * 0.95f, box.min.y + height * 0.75f};
    const Vector2 p2{box.min.x + width * 0.1f, box.min.y + height * 0.55f};
    const Vector2 p3{box.min.x + width * 0.58f, horizon + 4 * s};
    constexpr int kSteps = 48;
    // Cubic Bézier point: `t` 0 is the near end and 1 the far end. At 0.5 the weights are 1/8,
    // 3/8, 3/8, 1/8, so x falls at about 0.52 of the width.
    auto at = [&](float t) {
        const float u = 1 - t;
        return Vector2{u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                       u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
    };
    // The road is a strip of quads whose edges follow the curve, drawn as a white verge first
    // and the asphalt over it, so bends stay closed.
    auto edge = [&](float t, float extra, float side) {
        const Vector2 here = at(t);
        // The direction comes from a point on either side of `t`; clamping makes it one-sided at
        // the two ends instead of leaving the curve.
        const Vector2 ahead = at(std::min(t + 0.01f, 1.0f));
        const Vector2 behind = at(std::max(t - 0.01f, 0.0f));
        float dx = ahead.x - behind.x;
        float dy = ahead.y - behind.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Coinciding points have no direction and would divide by zero; the edge then collapses
        // onto the centre line.
        if (length > 0.0f) {
            dx /= length;
            dy /= length;
        }
        // Half the road's width shrinks from 38 to 4, times `s`, towards the horizon; `extra` adds
        // the same margin at every distance.
        const float half = ((1 - t) * 34 + 4) * s + extra;
        return Vector2{here.x - dy * half * side, here.y + dx * half * side};
    };
    // The whole verge is finished before the asphalt starts. Done piece by piece, each new piece
    // of verge could paint over asphalt already laid.
    for (const auto& [extra, colour] : {std::pair{5 * s, Color{0.96f, 0.96f, 0.96f, 1}}, std::pair{0.0f, Color{0.24f, 0.25f, 0.28f, 1}}}) {
        for (int i = 0; i < kSteps; ++i) {
            const float t0 = static_cast<float>(i) / kSteps;
            const float t1 = static_cast<float>(i + 1) / kSteps;
            canvas.Quad(edge(t0, extra, 1), edge(t1, extra, 1), edge(t1, extra, -1), edge(t0, extra, -1), colour);
        }
    }
    // Skipping every other step leaves the gaps between dashes. Widths taper with distance but
    // stay at least one pixel, so the far dashes do not vanish.
    for (int i = 0; i < kSteps; i += 2) {
        const float t0 = static_cast<float>(i) / kSteps;
        const float t1 = static_cast<float>(i + 1) / kSteps;
        canvas.Line(at(t0), at(t1), {1, 1, 1, 0.9f}, std::max(1.0f, (1 - t0) * 5 * s));
    }
    // Coins along the road and the finish arch with its chequered banner.
    for (const float t : {0.2f, 0.4f, 0.6f}) {
        const Vector2 coin = at(t);
        // Coins shrink with distance like the road: radius 17.8 at 0.2 and 11.4 at 0.6, times `s`.
        // Raising the centre by 1.6 radii leaves them floating 0.6 of a radius above the road.
        const float r = ((1 - t) * 16 + 5) * s;
        canvas.Disc({coin.x, coin.y - r * 1.6f}, r, {1, 0.8f, 0.1f, 1}, 20);
        canvas.Ring({coin.x, coin.y - r * 1.6f}, r * 0.65f, {0.85f, 0.55f, 0.05f, 1}, 20, 2 * s);
    }
    // Short of the curve's end, where the road is about 8.8 `s` to each side, so posts 34 `s` out
    // stand well clear of it.
    const Vector2 finish = at(0.86f);
    const float half = 34 * s;
    const float tall = 46 * s;
    canvas.Rect({finish.x - half - 4 * s, finish.y - tall}, {finish.x - half, finish.y}, {0.9f, 0.9f, 0.9f, 1});
    canvas.Rect({finish.x + half, finish.y - tall}, {finish.x + half + 4 * s, finish.y}, {0.9f, 0.9f, 0.9f, 1});
    // Eight cells of a quarter of `half` fill the span between the posts exactly, and the two rows
    // rest on top of them.
    const float cell = half / 4;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 8; ++column) {
            const bool dark = (row + column) % 2 == 0;
            const Vector2 min{finish.x - half + column * cell, finish.y - tall - 2 * cell + row * cell};
            canvas.Rect(min, {min.x + cell, min.y + cell}, dark ? Color{0.1f, 0.1f, 0.1f, 1} : Color::white());
        }
    }
}

}  // namespace

void DrawHouseAdPicture(HouseAdCanvas& canvas, const HouseAdPromotion& promotion, const Box& box, float scale) {
    canvas.VerticalGradient(box.min, box.max, {0.55f, 0.8f, 1, 1}, {0.9f, 0.96f, 1, 1});
    // Any picture other than the car falls through to the level scene.
    if (promotion.picture == HouseAdPromotion::Picture::Car) {
        DrawCarScene(canvas, promotion, box, scale);
    } else {
        DrawLevel(canvas, promotion, box, scale);
    }
}
