#pragma once

#include "platform/math/Vector3.h"

namespace platform {

class Collider;

/// One point of a contact, seen from the receiving party: the normal points from the other party
/// towards this one, and separation is negative while the shapes overlap.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    float separation = 0.0f;
};

}  // namespace platform
