/*
 * Moves the mesh's box into world space with the object's matrix; without a filter or mesh the
 * base class's box is used.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/MeshFilter.h"

namespace platform {

Bounds MeshRenderer::worldBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return Renderer::worldBounds();
    return transform()->localToWorldMatrix().MultiplyBounds(filter->sharedMesh->bounds());
}

}  // namespace platform
