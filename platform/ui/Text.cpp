/*
 * Draws a string at a size scaled by the transform, centred vertically on its rectangle and
 * aligned horizontally within it. Layout is worked out in bottom-up screen pixels and converted to
 * ImGui's top-down ones just before drawing.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cfloat>

#include "platform/render/Overlay.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/OverlayDrawing.h"
#include "platform/ui/UIRect.h"

namespace platform {

void Text::Bind(TypeBinder<Text>& b) {
    b.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize, 1, 1000)
        .Field("alignment", &Text::alignment)
        .Field("bold", &Text::bold)
        .Field("outlineColor", &Text::outlineColor);
}

void Text::Draw(ImDrawList& list) const {
    ImFont* font = bold ? Overlay::boldFont() : Overlay::font();
    // Cleared before the early return, so empty text or a missing font does not leave the previous
    // box behind.
    drawnBounds_ = {};
    if (!font || text.empty()) return;
    const UIRect& area = *rect();
    const Vector3 scale = transform()->lossyScale();
    // Only the vertical scale sizes the glyphs: fontSize 20 at a y scale of 1.5 gives 30 pixels.
    const float pixels = static_cast<float>(fontSize) * scale.y;
    const ImVec2 extent = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, text.c_str());
    // Text is laid out upright in the rectangle's screen bounds; turning glyphs is not needed by any screen.
    const Vector2 center = area.ScreenCenter();
    const float halfWidth = area.size.x * scale.x * 0.5f;
    // Nothing here wraps or shrinks long text: centred, it spills over both sides of the
    // rectangle; aligned, over the opposite side.
    float left = center.x - extent.x * 0.5f;
    if (alignment == TextAlignment::Left) left = center.x - halfWidth;
    if (alignment == TextAlignment::Right) left = center.x + halfWidth - extent.x;
    // The upper edge has the larger y here, and AddText places text by its upper left corner.
    const float top = center.y + extent.y * 0.5f;
    drawnBounds_ = {left, top - extent.y, left + extent.x, top};
    const ImVec2 at = OverlayDrawing::ToImGui({left, top});
    if (outlineColor.a > 0.0f) {
        // Eight offset copies under the text make an even rim about a twelfth of the glyph height.
        const float rim = std::max(1.0f, pixels / 12.0f);
        const ImU32 dark = OverlayDrawing::ToImColor(outlineColor);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                // The middle position is left to the text itself, drawn last so that it covers the
                // rim.
                if (dx != 0 || dy != 0) list.AddText(font, pixels, {at.x + rim * dx, at.y + rim * dy}, dark, text.c_str());
            }
        }
    }
    list.AddText(font, pixels, at, OverlayDrawing::ToImColor(color), text.c_str());
}

}  // namespace platform
