#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"

namespace platform {

template <class T>
class TypeBinder;

/// A flat trigger volume in the world x/y plane (coin pickups). Each fixed step, pairs that
/// started to overlap get OnTriggerEnter2D on both objects' behaviours, once per entry.
class Collider2D : public Behaviour {
    CURVED_COMPONENT(Collider2D, Behaviour)

    static void Bind(TypeBinder<Collider2D>& b);

    bool isTrigger = true;
    /// Shape centre relative to the object's world x/y, before rotation and scale.
    Vector2 offset;

    /// The shape's outline in world x/y: polygon corners (counter-clockwise), or a circle.
    struct WorldShape {
        bool isCircle = false;
        Vector2 center;
        float radius = 0.0f;
        std::vector<Vector2> corners;
    };
    virtual WorldShape worldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
