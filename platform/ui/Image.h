#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

/// A picture in the UI, turned and scaled by its transform. Sprites are drawn as shapes in the
/// image's colour: "circle" a disc, "steering_wheel" a wheel with spokes, "rounded" a rounded
/// rectangle (buttons, panels), "triangle" an arrow head pointing up, "tachometer" a rev-counter
/// dial; any other name a quad.
class Image final : public Graphic {
    CURVED_COMPONENT(Image, Graphic)
    static void Bind(TypeBinder<Image>& b);

    std::string sprite;

    void Draw(ImDrawList& list) const override;
};

}  // namespace platform
