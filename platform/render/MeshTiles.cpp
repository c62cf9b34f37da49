/*
 * Cuts a mesh's index list into consecutive runs and boxes the vertices each run uses. The runs
 * cover the list in order without gaps, and a mesh without triangles gives no tiles.
 */
#include "platform/render/MeshTiles.h"

#include <algorithm>

namespace platform {

std::vector<MeshTile> SplitIntoTiles(const Mesh& mesh, int trianglesPerTile) {
    const std::vector<int>& indices = mesh.triangles();
    const std::vector<Vector3>& vertices = mesh.vertices();
    // Counted in indices, and at least one triangle so the loop advances: 1200 triangles at 512
    // per tile are 3600 indices, cut into 1536, 1536 and 528.
    const int perTile = std::max(trianglesPerTile, 1) * 3;
    const int total = static_cast<int>(indices.size());
    std::vector<MeshTile> tiles;
    if (total <= perTile) {
        if (total > 0) tiles.push_back({0, total, mesh.bounds()});
        return tiles;
    }
    tiles.reserve(static_cast<size_t>((total + perTile - 1) / perTile));
    for (int first = 0; first < total; first += perTile) {
        const int count = std::min(perTile, total - first);
        // Starting from the run's first vertex keeps the origin out of the box.
        Vector3 lo = vertices[static_cast<size_t>(indices[static_cast<size_t>(first)])];
        Vector3 hi = lo;
        for (int i = first + 1; i < first + count; ++i) {
            const Vector3 p = vertices[static_cast<size_t>(indices[static_cast<size_t>(i)])];
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
        }
        MeshTile tile{first, count, {}};
        tile.bounds.SetMinMax(lo, hi);
        tiles.push_back(tile);
    }
    return tiles;
}

}  // namespace platform
