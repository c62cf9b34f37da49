#pragma once

namespace platform {

/// How a force or torque given to a Rigidbody is read: a force (N) or an acceleration (m/s²)
/// applied over the next step, or an impulse (N·s) or a velocity change (m/s) applied at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace platform
