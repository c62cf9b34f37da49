#pragma once

#include <string>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace platform {

/// One thing that happened to the input devices, from the window or from a script.
struct RawInputEvent {
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, PointerCancel, MouseMove, MouseDown, MouseUp, SetAxis, ClearAxis,
                      FocusLost, FocusGained };
    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;
    int fingerId = 0;
    int mouseButton = 0;
    Vector2 position;
    std::string axisName;
    float axisValue = 0.0f;
};

}  // namespace platform
