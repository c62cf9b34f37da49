#pragma once

#include <limits>

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Rigidbody;

/// Scene-wide physics queries and settings of the current engine's physics world.
struct Physics {
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// Closest non-trigger collider on the ray within `maxDistance`, on a layer in `layerMask`.
    /// A zero direction hits nothing.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers);
    /// As Raycast, passing through the colliders of `own` (may be null): a body looking past
    /// itself in one query instead of stepping through its own shapes.
    static bool RaycastPast(const Rigidbody* own, Vector3 origin, Vector3 direction, RaycastHit& hit,
                            float maxDistance = Infinity, int layerMask = LayerMask::DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers) {
        return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
    }

    static Vector3 gravity();
    static void SetGravity(Vector3 value);
};

}  // namespace platform
