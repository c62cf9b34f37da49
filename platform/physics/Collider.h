#pragma once

#include <memory>

#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

class btCollisionShape;

namespace platform {

template <class T>
class TypeBinder;
class PhysicsBody;
class Rigidbody;

/// A 3D collision shape. Without a Rigidbody in its parents it is static; a trigger reports
/// overlaps (OnTriggerEnter) and takes no contact response. Shape fields and isTrigger are read
/// when the collider is enabled; call Refresh after changing them at run time.
class Collider : public Behaviour {
    CURVED_COMPONENT(Collider, Behaviour)

    static void Bind(TypeBinder<Collider>& b);

    bool isTrigger = false;
    /// Sliding friction; a contact uses the product of both sides' values (0.5 × 0.5 by default).
    float friction = 0.5f;

    /// The Rigidbody whose compound shape holds this collider (or that carries this trigger),
    /// null for a static collider.
    Rigidbody* attachedRigidbody() const;
    /// World-space box around the shape as the physics world has it.
    Bounds bounds() const;
    /// Rebuilds the shape from the current fields (and re-reads isTrigger).
    void Refresh();

    /// The shape in the collider's own space, with `scale` (the object's world scale) applied.
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale, bool forDynamicBody) const = 0;
    /// Offset of the shape from the object's origin, in local space (unscaled).
    virtual Vector3 shapeCenter() const { return Vector3::zero(); }
    /// Re-checked every step: true when the shape must be rebuilt (e.g. its mesh changed).
    virtual bool ShapeOutdated() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;
    PhysicsBody* body_ = nullptr;
};

}  // namespace platform
