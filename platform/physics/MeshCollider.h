#pragma once

#include <cstdint>

#include "platform/physics/Collider.h"
#include "platform/geometry/Mesh.h"

namespace platform {

/// A shape made from a triangle mesh: the exact triangles for static geometry (roads), the convex
/// hull of the vertices on a dynamic body or when `convex` is set. Rebuilt when the mesh is
/// replaced or its contents change.
class MeshCollider : public Collider {
    CURVED_COMPONENT(MeshCollider, Collider)

    static void Bind(TypeBinder<MeshCollider>& b);

    MeshPtr sharedMesh;
    bool convex = false;

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale, bool forDynamicBody) const override;
    bool ShapeOutdated() const override;

private:
    // What the current shape was built from.
    mutable const Mesh* builtMesh_ = nullptr;
    mutable uint64_t builtVersion_ = 0;
};

}  // namespace platform
