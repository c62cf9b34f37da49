#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/render/MeshFilter.h"

namespace platform {

Bounds MeshRenderer::worldBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return Renderer::worldBounds();
    // The eight corners of the local box, carried to world space: a loose but safe box.
    const Bounds& local = filter->sharedMesh->bounds();
    const Matrix4x4& toWorld = transform()->localToWorldMatrix();
    const Vector3 lo = local.min();
    const Vector3 hi = local.max();
    Vector3 worldMin = toWorld.MultiplyPoint3x4(lo);
    Vector3 worldMax = worldMin;
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        const Vector3 w = toWorld.MultiplyPoint3x4(p);
        worldMin = Vector3::Min(worldMin, w);
        worldMax = Vector3::Max(worldMax, w);
    }
    Bounds box;
    box.SetMinMax(worldMin, worldMax);
    return box;
}

}  // namespace platform
