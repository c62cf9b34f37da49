#pragma once

#include "platform/math/Vector3.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

/// Where a ray cast stopped.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    /// The body the collider belongs to, null for a static collider.
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
};

}  // namespace platform
