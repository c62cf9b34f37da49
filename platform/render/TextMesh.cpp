/*
 * Binds the label's editable fields and converts font pixels into world units for its layout.
 */
#include "platform/render/TextMesh.h"

#include "platform/scene/TypeBinder.h"

namespace platform {

template <>
struct EnumNames<TextMesh::Anchor> {
    // Listed in the enumerators' order; a new anchor needs its name at the same position.
    static constexpr std::array names{"UpperLeft", "UpperCenter", "MiddleLeft", "MiddleCenter", "LowerLeft", "LowerCenter"};
};

void TextMesh::Bind(TypeBinder<TextMesh>& b) {
    b.Field("text", &TextMesh::text)
        .Field("color", &TextMesh::color)
        .Field("characterSize", &TextMesh::characterSize, 0, 100)
        .Field("fontSize", &TextMesh::fontSize, 0, 1000)
        .Field("anchor", &TextMesh::anchor);
}

float TextMesh::worldUnitsPerPixel(float fontPixelSize) const {
    // A line is fontSize × characterSize / 10 world units tall, whatever the atlas resolution.
    const float lineHeight = static_cast<float>(fontSize > 0 ? fontSize : 10) * characterSize * 0.1f;
    // With fontSize 0 (taken as 10) and characterSize 1 a line is 1 unit tall, so a 20-pixel font
    // gives 0.05 units per pixel.
    return fontPixelSize > 0.0f ? lineHeight / fontPixelSize : 0.0f;
}

}  // namespace platform
