/*
 * Builds Bullet's box shape from the collider's size and the object's scale.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

void BoxCollider::Bind(TypeBinder<BoxCollider>& b) {
    b.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale, bool) const {
    const Vector3 half = Vector3::Scale(size, scale) * 0.5f;
    // Bullet takes half extents: size 2 at scale -3 gives 3, with fabs removing the mirror's sign.
    return std::make_unique<btBoxShape>(btVector3(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)));
}

}  // namespace platform
