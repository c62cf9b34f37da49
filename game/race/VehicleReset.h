#pragma once

namespace platform {
class Rigidbody;
}

/// Seconds a vehicle reset waits before another is accepted.
inline constexpr float kVehicleResetCoolDown = 2.0f;

/// Puts a vehicle back on its wheels where it is: one step's upward push, then level (pitch and
/// roll 0) facing `yawDegrees`.
void ResetVehicleUpright(platform::Rigidbody& body, float yawDegrees);
