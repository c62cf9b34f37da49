#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A sphere around `center`; the largest axis of the world scale scales the radius.
class SphereCollider : public Collider {
    CURVED_COMPONENT(SphereCollider, Collider)

    static void Bind(TypeBinder<SphereCollider>& b);

    Vector3 center;
    float radius = 0.5f;

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale, bool forDynamicBody) const override;
    Vector3 shapeCenter() const override { return center; }
};

}  // namespace platform
