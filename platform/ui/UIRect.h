#pragma once

#include <array>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldCodecFwd.h"

namespace platform {

template <class T>
class TypeBinder;

/// Where a UI object is pinned on the screen, so a layout fits any window size.
enum class UIAnchor { None, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

template <>
struct EnumNames<UIAnchor> {
    static constexpr std::array names{"None", "BottomLeft", "Bottom", "BottomRight", "Left", "Center", "Right", "TopLeft", "Top", "TopRight"};
};

/// The rectangle of a UI object. UI objects live in screen pixels (origin bottom left): the
/// object's world position is the rectangle's pivot point, and its rotation and scale turn and
/// size the rectangle.
class UIRect final : public Component {
    CURVED_COMPONENT(UIRect, Component)
    static void Bind(TypeBinder<UIRect>& b);

    /// Width and height in pixels before the transform's scale.
    Vector2 size{100.0f, 100.0f};
    /// The point of the rectangle at the object's position: (0, 0) bottom left, (1, 1) top right.
    Vector2 pivot{0.5f, 0.5f};
    /// With an anchor other than None the object is placed every frame at that screen point
    /// plus `anchoredPosition`; with None its position is left alone.
    UIAnchor anchor = UIAnchor::None;
    Vector2 anchoredPosition;
    /// Added to `anchoredPosition` on a screen taller than it is wide, where a landscape
    /// layout's bottom row has no room for everything.
    Vector2 portraitOffset;

    /// Moves the object to its anchor on a screen of this size (no effect for None). The offset
    /// is in the parent's units: under a scaled group (a CanvasScaler) it scales with the group.
    void ApplyAnchor(float screenWidth, float screenHeight);
    /// Whether a screen point lies inside the turned and scaled rectangle (edges included).
    bool Contains(Vector2 screenPoint) const;
    /// Corners on the screen: bottom left, bottom right, top right, top left.
    std::array<Vector2, 4> ScreenCorners() const;
    Vector2 ScreenCenter() const;
};

}  // namespace platform
