/*
 * Places the circle in world x/y from the object's transform, with the z of the transformed offset
 * dropped.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

void CircleCollider2D::Bind(TypeBinder<CircleCollider2D>& b) { b.Field("radius", &CircleCollider2D::radius, 0, 1000); }

Collider2D::WorldShape CircleCollider2D::worldShape() const {
    const Transform& t = *transform();
    const Vector3 scale = t.lossyScale();
    const Vector3 centre = t.TransformPoint(Vector3(offset.x, offset.y, 0.0f));
    WorldShape shape;
    shape.isCircle = true;
    shape.center = {centre.x, centre.y};
    // The shape stays a circle under uneven scale: radius 0.5 at scale (2, -3) becomes 1.5, not an
    // ellipse.
    shape.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return shape;
}

}  // namespace platform
