#pragma once

#include "platform/math/Vector2.h"

namespace platform {

class GameObject;

/// What a UI handler learns about the finger (or mouse) behind an event.
struct PointerEventData {
    int pointerId = 0;
    /// Pixels, origin bottom left.
    Vector2 position;
    /// Movement since the previous frame.
    Vector2 delta;
    /// Where the pointer went down.
    Vector2 pressPosition;
    /// The top-most UI object under the pointer when it went down (null over nothing).
    GameObject* pressedObject = nullptr;
};

}  // namespace platform
