/*
 * Places a rectangle on the screen and tells where it lies. ApplyAnchor moves the transform to a
 * screen anchor plus an offset; the other methods work from the transform, size and pivot at each
 * call, so they follow later moves, turns and scaling. World x and y serve as screen pixels.
 */
#include "platform/ui/UIRect.h"

#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

void UIRect::Bind(TypeBinder<UIRect>& b) {
    b.Field("size", &UIRect::size)
        .Field("pivot", &UIRect::pivot)
        .Field("anchor", &UIRect::anchor)
        .Field("anchoredPosition", &UIRect::anchoredPosition)
        .Field("portraitOffset", &UIRect::portraitOffset);
}

namespace {

/// The anchor's point as fractions of the screen's width and height.
Vector2 AnchorFraction(UIAnchor anchor) {
    switch (anchor) {
        case UIAnchor::BottomLeft: return {0.0f, 0.0f};
        case UIAnchor::Bottom: return {0.5f, 0.0f};
        case UIAnchor::BottomRight: return {1.0f, 0.0f};
        case UIAnchor::Left: return {0.0f, 0.5f};
        case UIAnchor::Right: return {1.0f, 0.5f};
        case UIAnchor::TopLeft: return {0.0f, 1.0f};
        case UIAnchor::Top: return {0.5f, 1.0f};
        case UIAnchor::TopRight: return {1.0f, 1.0f};
        case UIAnchor::Center:
        case UIAnchor::None: break;
    }
    // Center takes this value too; ApplyAnchor returns before asking for None.
    return {0.5f, 0.5f};
}

}  // namespace

void UIRect::ApplyAnchor(float screenWidth, float screenHeight) {
    if (anchor == UIAnchor::None) return;
    const Vector2 fraction = AnchorFraction(anchor);
    // A square screen does not count as portrait and gets no extra offset.
    const Vector2 offset = screenHeight > screenWidth ? anchoredPosition + portraitOffset : anchoredPosition;
    const Transform* parent = transform()->parent();
    // Offsets are in the parent's units: TopRight on a 1920 by 1080 screen, with offset (-100,
    // -50) and a parent scale of 2, puts the pivot at (1720, 980).
    const Vector3 units = parent ? parent->lossyScale() : Vector3::one();
    const Vector2 point{fraction.x * screenWidth + offset.x * units.x, fraction.y * screenHeight + offset.y * units.y};
    const Vector3 current = transform()->position();
    transform()->SetPosition({point.x, point.y, current.z});
}

bool UIRect::Contains(Vector2 screenPoint) const {
    // In local space a turned or scaled rectangle needs only plain range checks; points on the
    // edges count as inside.
    const Vector3 local = transform()->InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
    const float left = -pivot.x * size.x;
    const float bottom = -pivot.y * size.y;
    return local.x >= left && local.x <= left + size.x && local.y >= bottom && local.y <= bottom + size.y;
}

std::array<Vector2, 4> UIRect::ScreenCorners() const {
    // The local origin is the pivot: a width of 200 with pivot.x 0.25 runs from -50 to 150.
    const float left = -pivot.x * size.x;
    const float bottom = -pivot.y * size.y;
    // Drawing code relies on this order: the triangle's tip, for one, lies midway between corners
    // 2 and 3.
    const std::array<Vector3, 4> local{Vector3{left, bottom, 0.0f}, Vector3{left + size.x, bottom, 0.0f},
                                       Vector3{left + size.x, bottom + size.y, 0.0f}, Vector3{left, bottom + size.y, 0.0f}};
    std::array<Vector2, 4> corners;
    for (size_t i = 0; i < local.size(); ++i) {
        const Vector3 world = transform()->TransformPoint(local[i]);
        corners[i] = {world.x, world.y};
    }
    return corners;
}

Vector2 UIRect::ScreenCenter() const {
    // The step from pivot to middle: size (200, 100) with pivot (0, 0) gives local (100, 50).
    const Vector3 world = transform()->TransformPoint({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f});
    return {world.x, world.y};
}

}  // namespace platform
