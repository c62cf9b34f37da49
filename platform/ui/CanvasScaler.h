#pragma once

#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBinder;

/// Sizes a group of UI objects for the screen: the group's object is scaled by the screen's
/// shorter side over `referenceShortSide`, so a layout drawn for 1280×720 keeps its proportions
/// on any screen, landscape or portrait. Anchored children under it keep their corners, and
/// their offsets from the anchors scale with them.
class CanvasScaler final : public Component {
    CURVED_COMPONENT(CanvasScaler, Component)
    static void Bind(TypeBinder<CanvasScaler>& b);

    float referenceShortSide = 720.0f;

    /// The scale for a screen of this size (1 for a degenerate reference or screen).
    float ScaleFor(float screenWidth, float screenHeight) const;
    void Apply(float screenWidth, float screenHeight);
};

}  // namespace platform
