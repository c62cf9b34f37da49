#pragma once

#include "platform/math/Vector3.h"

namespace platform {

class Collider;

/// A wheel's contact with the ground this step. Slips are in m/s: forward slip is the tyre
/// surface speed minus the ground speed along forwardDir (positive while driving), sideways slip
/// the contact's speed along sidewaysDir (the wheel's right).
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    /// Suspension load along the normal (N).
    float force = 0.0f;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;
};

}  // namespace platform
