#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

/// A picture in the UI: drawn as a quad of its colour (sprites are named for the scene's
/// records; this renderer paints them as their tint), turned and scaled by its transform.
class Image final : public Graphic {
    CURVED_COMPONENT(Image, Graphic)
    static void Bind(TypeBinder<Image>& b);

    std::string sprite;

    void Draw(ImDrawList& list) const override;
};

}  // namespace platform
