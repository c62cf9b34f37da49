/*
 * Collects quads in parallel arrays, with four vertices and six indices each, for copying into a
 * mesh.
 */
#include "platform/render/SpriteGeometry.h"

namespace platform {

void SpriteGeometry::AddQuad(const Vector3 (&corners)[4], const Vector2 (&uv)[4], const Color (&colors)[4]) {
    // Taken before the corners are added: the second quad has base 4 and gives triangles 4, 5, 6
    // and 4, 6, 7.
    const int base = static_cast<int>(positions_.size());
    for (int i = 0; i < 4; ++i) {
        positions_.push_back(corners[i]);
        uv_.push_back(uv[i]);
        colors_.push_back(colors[i]);
    }
    for (int offset : {0, 1, 2, 0, 2, 3}) triangles_.push_back(base + offset);
}

void SpriteGeometry::Clear() {
    positions_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
}

void SpriteGeometry::CopyTo(Mesh& mesh) const {
    mesh.Clear();
    mesh.SetVertices(positions_);
    mesh.SetUV(uv_);
    mesh.SetColors(colors_);
    mesh.SetTriangles(triangles_);
}

}  // namespace platform
