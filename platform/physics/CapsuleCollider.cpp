/*
 * Builds a Bullet capsule along one of the three axes from a radius, a total height and the
 * object's scale.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

void CapsuleCollider::Bind(TypeBinder<CapsuleCollider>& b) {
    b.Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius, 0, 1000)
        .Field("height", &CapsuleCollider::height, 0, 1000)
        .Field("direction", &CapsuleCollider::direction, 0, 2);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 scale, bool) const {
    // The value indexes s below, so anything outside 0 to 2 is pulled to the nearest axis.
    const int axis = std::clamp(direction, 0, 2);
    const Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    // A capsule stays round, so the larger scale across the axis wins: (2, 1, 3) along y gives 3.
    const float across = axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
    const float r = radius * across;
    // Height includes both caps; a capsule never gets shorter than a sphere.
    const float cylinder = std::max(0.0f, height * s[axis] - 2.0f * r);
    // Bullet's length leaves out the caps: height 2 and radius 0.5 at scale 1 pass 1.
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace platform
