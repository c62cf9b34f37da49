#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

/// A rectangle of `size`, turned with the object about z and scaled by its world x/y scale.
class BoxCollider2D : public Collider2D {
    CURVED_COMPONENT(BoxCollider2D, Collider2D)

    static void Bind(TypeBinder<BoxCollider2D>& b);

    Vector2 size = {1.0f, 1.0f};

    WorldShape worldShape() const override;
};

}  // namespace platform
