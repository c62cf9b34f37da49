#pragma once

#include <string>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector3.h"

namespace platform {

/// The frame's input as game code reads it. Every value is fixed for the whole frame: the
/// InputSystem turns the raw events into this state at the start of the frame.
/// Without a running engine every query reads as "nothing pressed".
class Input {
public:
    static int touchCount();
    /// The i-th touch of this frame, in the order the fingers went down. Out of range: a default Touch.
    static Touch GetTouch(int index);

    /// Held this frame.
    static bool GetKey(KeyCode key);
    /// Went down this frame.
    static bool GetKeyDown(KeyCode key);
    /// Went up this frame.
    static bool GetKeyUp(KeyCode key);

    /// "Horizontal" (A/D, left/right arrows) or "Vertical" (S/W, down/up arrows) in [-1, 1],
    /// smoothed: moves toward the pressed direction at 3 per second, back to 0 at 3 per second,
    /// and snaps to 0 first when the opposite direction is pressed. Unknown names read 0.
    static float GetAxis(const std::string& axisName);
    /// The same axis without smoothing: -1, 0 or 1 (or the value set by a script).
    static float GetAxisRaw(const std::string& axisName);

    /// "Jump" (space). Unknown names read false.
    static bool GetButton(const std::string& buttonName);
    static bool GetButtonDown(const std::string& buttonName);
    static bool GetButtonUp(const std::string& buttonName);

    /// 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// The game lost focus or went to the background this frame (a phone call, the home button,
    /// another window): a level pauses.
    static bool focusLost();

    /// Pixels, origin at the bottom left; z is 0.
    static Vector3 mousePosition();
};

}  // namespace platform
