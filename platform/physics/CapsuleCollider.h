#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A capsule of total `height` (caps included) along local axis `direction` (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
    CURVED_COMPONENT(CapsuleCollider, Collider)

    static void Bind(TypeBinder<CapsuleCollider>& b);

    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale, bool forDynamicBody) const override;
    Vector3 shapeCenter() const override { return center; }
};

}  // namespace platform
