/*
 * Binds the mesh slot and, when an object without its own mesh calls mesh(), copies the shared one
 * or makes an empty one.
 */
#include "platform/render/MeshFilter.h"

#include "platform/geometry/MeshAsset.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

void MeshFilter::Bind(TypeBinder<MeshFilter>& b) { b.Field("mesh", &MeshFilter::sharedMesh); }

MeshPtr MeshFilter::mesh() {
    if (!ownsMesh_) {
        sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        ownsMesh_ = true;
    }
    return sharedMesh;
}

}  // namespace platform
