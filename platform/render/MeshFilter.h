#pragma once

#include "platform/geometry/Mesh.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

namespace platform {

/// The display slot of an object: the mesh its renderer draws. `sharedMesh` may be shared by many
/// objects; writing through `mesh()` gives this object its own copy first.
class MeshFilter final : public Component {
    CURVED_COMPONENT(MeshFilter, Component)

    static void Bind(TypeBinder<MeshFilter>& b);

    MeshPtr sharedMesh;

    /// This object's own mesh (copied from the shared one on first use).
    MeshPtr mesh();
    void SetMesh(MeshPtr value) {
        sharedMesh = std::move(value);
        ownsMesh_ = true;
    }

private:
    bool ownsMesh_ = false;
};

}  // namespace platform
