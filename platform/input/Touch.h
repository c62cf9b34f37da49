#pragma once

#include "platform/math/Vector2.h"

namespace platform {

/// Where a finger is in its life: down this frame, moving, resting, lifted, or taken away by the system.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen this frame. Positions are pixels with the origin at the bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    /// Movement since the previous frame (zero in the frame the finger went down).
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace platform
