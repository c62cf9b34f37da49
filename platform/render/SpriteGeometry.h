#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/geometry/Mesh.h"

namespace platform {

/// World-space quads built on the CPU each frame (particles, line ribbons, text, guides), handed
/// to the GPU as one mesh per texture.
class SpriteGeometry {
public:
    /// Corners in order around the quad; uv the matching texture corners.
    void AddQuad(const Vector3 (&corners)[4], const Vector2 (&uv)[4], const Color (&colors)[4]);
    void AddQuad(const Vector3 (&corners)[4], const Vector2 (&uv)[4], Color color) {
        AddQuad(corners, uv, {color, color, color, color});
    }
    void Clear();
    bool empty() const { return positions_.empty(); }
    int quadCount() const { return static_cast<int>(positions_.size() / 4); }
    const std::vector<Vector3>& positions() const { return positions_; }
    const std::vector<Color>& colors() const { return colors_; }
    /// Replaces the mesh's channels with this geometry.
    void CopyTo(Mesh& mesh) const;

private:
    std::vector<Vector3> positions_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
};

}  // namespace platform
