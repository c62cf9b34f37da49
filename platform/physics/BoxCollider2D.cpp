/*
 * Turns the rectangle into four world x/y corners: size and offset are scaled first, then turned
 * about z, then moved to the object's position.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

void BoxCollider2D::Bind(TypeBinder<BoxCollider2D>& b) { b.Field("size", &BoxCollider2D::size); }

Collider2D::WorldShape BoxCollider2D::worldShape() const {
    const Transform& t = *transform();
    const Vector3 scale = t.lossyScale();
    const Vector3 position = t.position();
    const Vector3 right = t.right();
    // Only the turn about z matters in the flat world.
    const float angle = std::atan2(right.y, right.x);
    const float c = std::cos(angle), s = std::sin(angle);
    const Vector2 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f};
    // Keeps the sign of the scale, unlike the half size above, so a mirrored object carries its
    // offset to the other side.
    const Vector2 local{offset.x * scale.x, offset.y * scale.y};
    WorldShape shape;
    shape.center = {position.x + c * local.x - s * local.y, position.y + s * local.x + c * local.y};
    // Starts at the lower left and runs counter-clockwise, as WorldShape requires; negative halves
    // could reverse that order.
    for (const Vector2 corner : {Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}, Vector2{half.x, half.y},
                                 Vector2{-half.x, half.y}}) {
        shape.corners.push_back({shape.center.x + c * corner.x - s * corner.y, shape.center.y + s * corner.x + c * corner.y});
    }
    return shape;
}

}  // namespace platform
