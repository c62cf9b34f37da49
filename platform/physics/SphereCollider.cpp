/*
 * Binds a sphere collider's fields and builds its Bullet shape from radius and scale.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

void SphereCollider::Bind(TypeBinder<SphereCollider>& b) {
    b.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius, 0, 1000);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale, bool) const {
    // Absolute values keep mirrored scales from giving a negative radius: scale (-3, 1, 2) with
    // radius 0.5 makes 1.5.
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return std::make_unique<btSphereShape>(radius * largest);
}

}  // namespace platform
