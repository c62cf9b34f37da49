#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

/// A circle; the larger of the object's world x/y scales scales the radius.
class CircleCollider2D : public Collider2D {
    CURVED_COMPONENT(CircleCollider2D, Collider2D)

    static void Bind(TypeBinder<CircleCollider2D>& b);

    float radius = 0.5f;

    WorldShape worldShape() const override;
};

}  // namespace platform
