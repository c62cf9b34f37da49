#pragma once

#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/math/Bounds.h"

namespace platform {

/// A run of a mesh's triangles, as index offsets, with the box around its vertices (mesh space).
struct MeshTile {
    int firstIndex = 0;
    int indexCount = 0;
    Bounds bounds;
};

/// Triangles per tile: enough that a tile is worth a draw call of its own.
inline constexpr int kTrianglesPerTile = 512;

/// The mesh's triangles cut, in their own order, into runs of `trianglesPerTile` with a box each.
/// Large pieces are made patch by patch (the ground) or row by row (lofted roads), so a run is a
/// patch or a strip of the piece: the renderer leaves out runs outside the view, and a light that
/// reaches one end lights only the runs it reaches; drawn in order the runs give the same picture
/// as one draw. A mesh that fits in one run is one tile.
std::vector<MeshTile> SplitIntoTiles(const Mesh& mesh, int trianglesPerTile = kTrianglesPerTile);

}  // namespace platform
