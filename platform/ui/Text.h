#pragma once

#include <array>
#include <string>

#include "platform/math/Vector4.h"
#include "platform/scene/FieldCodecFwd.h"
#include "platform/ui/Graphic.h"

namespace platform {

enum class TextAlignment { Left, Center, Right };

template <>
struct EnumNames<TextAlignment> {
    static constexpr std::array names{"Left", "Center", "Right"};
};

/// A line of text in the UI, vertically centred in its rectangle. Labels do not catch
/// pointers unless `raycastTarget` is set, so a caption never blocks the button it sits on.
class Text final : public Graphic {
    CURVED_COMPONENT(Text, Graphic)
    static void Bind(TypeBinder<Text>& b);

    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::Center;
    /// DejaVu Sans Bold instead of Regular.
    bool bold = false;
    /// A dark rim drawn around the glyphs, so light text stays readable over the 3D world
    /// (transparent: none).
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};

    void Draw(ImDrawList& list) const override;

    /// The screen box the glyphs covered when last drawn (x, y bottom left; z, w top right);
    /// all zero before the first draw or for empty text. Layout checks read it.
    Vector4 drawnBounds() const { return drawnBounds_; }

private:
    mutable Vector4 drawnBounds_;
};

}  // namespace platform
