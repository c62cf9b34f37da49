#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

/// A rectangle of the immediate-mode GUI: pixels from the top-left corner, y downward.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct GUIStyle {
    int fontSize = 14;
    Color textColor = Color::white();

    /// Width and height, in whole pixels, this style needs to show `text` unwrapped (its lines
    /// stacked); zero outside the overlay frame, where there is no font to measure with.
    Vector2 CalcSize(const std::string& text) const;
};

/// The styles GUI calls use when none is given.
struct GUISkin {
    GUIStyle label;
    GUIStyle box;
    Color boxColor{0.0f, 0.0f, 0.0f, 0.5f};
};

/// Immediate-mode drawing for OnGUI: each call draws once, in this frame's overlay.
/// Calls outside the overlay frame draw nothing.
namespace GUI {

GUISkin& skin();
/// A translucent panel with its text centred at the top.
void Box(const Rect& rect, const std::string& text);
/// Text starting at the rectangle's top-left corner, wrapped to its width.
void Label(const Rect& rect, const std::string& text);
void Label(const Rect& rect, const std::string& text, const GUIStyle& style);

}  // namespace GUI

}  // namespace platform
