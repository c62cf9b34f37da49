#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

/// A text label placed in the world, drawn with the UI font on the object's xy plane, readable
/// from a camera looking along the object's forward axis.
class TextMesh final : public Renderer {
    CURVED_COMPONENT(TextMesh, Renderer)

    enum class Anchor { UpperLeft, UpperCenter, MiddleLeft, MiddleCenter, LowerLeft, LowerCenter };

    static void Bind(TypeBinder<TextMesh>& b);

    std::string text;
    Color color = Color::white();
    /// World units per font-size unit, as in `fontSize` × `characterSize` / 10 per line.
    float characterSize = 1.0f;
    /// Glyph height in font pixels; 0 means the UI font's own size.
    int fontSize = 0;
    Anchor anchor = Anchor::UpperLeft;

    /// World units per font pixel.
    float worldUnitsPerPixel(float fontPixelSize) const;
};

}  // namespace platform
