/*
 * Adds text and panels straight to the current frame's ImGui overlay list, and measures text with
 * the overlay's font. Outside an overlay frame FrameList gives null and the drawing calls return
 * early. Calls without a style of their own read the one shared skin, so a change made through
 * skin() affects the calls that follow.
 */
#include "platform/ui/GUI.h"

#include <cfloat>
#include <cmath>

#include <imgui.h>

#include "platform/render/Overlay.h"
#include "platform/ui/OverlayDrawing.h"

namespace platform {

Vector2 GUIStyle::CalcSize(const std::string& text) const {
    ImFont* font = Overlay::inFrame() ? Overlay::font() : nullptr;
    if (!font) return {};
    // The wrap width of 0 turns wrapping off, so only line breaks in the text add height.
    const ImVec2 size = font->CalcTextSizeA(static_cast<float>(fontSize), FLT_MAX, 0.0f, text.c_str());
    // Whole pixels and one to spare: a label wraps a line that is a hair wider than its box.
    return {std::ceil(size.x) + 1.0f, std::ceil(size.y)};
}

namespace GUI {
namespace {

/// The overlay list, or null outside the overlay frame.
ImDrawList* FrameList() { return Overlay::inFrame() ? Overlay::drawList() : nullptr; }

}  // namespace

GUISkin& skin() {
    static GUISkin shared;
    return shared;
}

void Box(const Rect& rect, const std::string& text) {
    ImDrawList* list = FrameList();
    if (!list) return;
    const GUIStyle& style = skin().box;
    list->AddRectFilled({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, OverlayDrawing::ToImColor(skin().boxColor));
    ImFont* font = Overlay::font();
    if (!font || text.empty()) return;
    const float pixels = static_cast<float>(style.fontSize);
    const float width = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, text.c_str()).x;
    // In a box at x 10 and 200 wide, text 80 wide starts at 10 + (200 - 80) / 2 = 70. Text wider
    // than the box sticks out equally on both sides.
    list->AddText(font, pixels, {rect.x + (rect.width - width) * 0.5f, rect.y}, OverlayDrawing::ToImColor(style.textColor), text.c_str());
}

void Label(const Rect& rect, const std::string& text) { Label(rect, text, skin().label); }

void Label(const Rect& rect, const std::string& text, const GUIStyle& style) {
    ImDrawList* list = FrameList();
    ImFont* font = Overlay::font();
    if (!list || !font || text.empty()) return;
    list->AddText(font, static_cast<float>(style.fontSize), {rect.x, rect.y}, OverlayDrawing::ToImColor(style.textColor), text.c_str(),
                  nullptr, rect.width);
}

}  // namespace GUI
}  // namespace platform
