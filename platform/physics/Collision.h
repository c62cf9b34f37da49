#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/ContactPoint.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// A contact as reported to one party; every field but `contacts` describes the other party.
struct Collision {
    GameObject* gameObject = nullptr;
    Collider* collider = nullptr;
    /// Null when the other party is static.
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
    /// Velocity of the other party's contact point relative to this party's, in m/s.
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;
    /// Total impulse the solver applied at the contact this step (N·s), pushing this party.
    Vector3 impulse;
};

}  // namespace platform
