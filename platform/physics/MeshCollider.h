#pragma once

#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBinder;
}

namespace platform {

/// A collision shape made from a triangle mesh.
class MeshCollider : public Component {
    CURVED_COMPONENT(MeshCollider, Component)

    static void Bind(TypeBinder<MeshCollider>& b);

    MeshPtr sharedMesh;
};

}  // namespace platform
