#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A box of `size` around `center` (local space).
class BoxCollider : public Collider {
    CURVED_COMPONENT(BoxCollider, Collider)

    static void Bind(TypeBinder<BoxCollider>& b);

    Vector3 center;
    Vector3 size = Vector3::one();

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale, bool forDynamicBody) const override;
    Vector3 shapeCenter() const override { return center; }
};

}  // namespace platform
