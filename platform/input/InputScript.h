#pragma once

#include <string>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace platform {

/// Scripted input for headless runs and tests. Each call queues a raw event that the
/// InputSystem applies at the start of the next frame, exactly like an event from the window.
class InputScript {
public:
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);

    /// Forces a named axis (smoothed and raw) to `value` until ClearAxis.
    static void SetAxis(const std::string& axisName, float value);
    static void ClearAxis(const std::string& axisName);

    /// Fingers are named by the caller's id; positions are pixels, origin bottom left.
    static void BeginTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);

    static void MoveMouse(Vector2 position);
    static void PressMouse(int button);
    static void ReleaseMouse(int button);
};

}  // namespace platform
