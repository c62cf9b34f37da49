#pragma once

namespace platform {

/// Names of the axes devices other than the keyboard set (read with Input::GetAxisRaw).
namespace DeviceAxes {
/// A game controller's sticks, -1 to 1 (x right, y up), and triggers, 0 to 1.
inline constexpr const char* kLeftStickX = "Gamepad Left X";
inline constexpr const char* kLeftStickY = "Gamepad Left Y";
inline constexpr const char* kLeftTrigger = "Gamepad Left Trigger";
inline constexpr const char* kRightTrigger = "Gamepad Right Trigger";
/// The accelerometer in the device's own frame, m/s² (SDL's sensor axes: x to the right of the
/// screen held upright, y up it, z out of it toward the player). Gravity included.
inline constexpr const char* kAccelerometerX = "Accelerometer X";
inline constexpr const char* kAccelerometerY = "Accelerometer Y";
inline constexpr const char* kAccelerometerZ = "Accelerometer Z";
}  // namespace DeviceAxes

}  // namespace platform
