/*
 * Binds the line's fields and works out where its points and its box lie in the world. worldBounds
 * builds on WorldPositions, so both follow useWorldSpace in the same way.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/scene/TypeBinder.h"

namespace platform {

void LineRenderer::Bind(TypeBinder<LineRenderer>& b) {
    b.Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth, 0, 100)
        .Field("endWidth", &LineRenderer::endWidth, 0, 100)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    std::vector<Vector3> world;
    world.reserve(positions.size());
    const Matrix4x4& toWorld = transform()->localToWorldMatrix();
    for (const Vector3& p : positions) world.push_back(toWorld.MultiplyPoint3x4(p));
    return world;
}

Bounds LineRenderer::worldBounds() const {
    const std::vector<Vector3> world = WorldPositions();
    // With no points there is no front() to start from, so the base class's box is used.
    if (world.empty()) return Renderer::worldBounds();
    // Starting at the first point keeps the world origin out of the box.
    Bounds box(world.front(), Vector3::zero());
    for (const Vector3& p : world) box.Encapsulate(p);
    // The ribbon reaches half its widest width beyond the centre line.
    const float margin = std::max(startWidth, endWidth) * 0.5f;
    // Widths 1 and 3 give a margin of 1.5 on each side, along all three axes.
    box.SetMinMax(box.min() - Vector3::one() * margin, box.max() + Vector3::one() * margin);
    return box;
}

}  // namespace platform
