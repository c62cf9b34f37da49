#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/render/MeshTiles.h"

namespace platform {

/// GL buffers made from meshes, rebuilt when a mesh's version changes and freed once the mesh is
/// gone. Vertex layout: position (location 0), normal (1), uv (2), colour (3), all floats.
class GpuMeshCache {
public:
    struct Buffers {
        unsigned vertexArray = 0;
        int indexCount = 0;
        Bounds bounds;                              // the mesh's own box
        const std::vector<MeshTile>* tiles = nullptr;  // never null; one tile for small or changing meshes
        float longestEdge = 0.0f;                   // of any triangle, mesh units (FogDetail.h)
    };

    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    /// Buffers for drawing `mesh` now (uploaded first if new or changed).
    Buffers Get(const MeshPtr& mesh);
    /// Frees the buffers of meshes that no longer exist.
    void ReleaseUnused();

private:
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        uint64_t version = 0;
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
        int vertexCount = 0;
        Bounds bounds;
        std::vector<MeshTile> tiles;
        float longestEdge = 0.0f;
    };
    void Upload(const Mesh& mesh, Entry& entry);
    /// Rewrites vertices [first, first + count) of buffers already holding the mesh's layout.
    void UploadVertices(const Mesh& mesh, Entry& entry, int first, int count);
    static void Free(Entry& entry);

    std::unordered_map<const Mesh*, Entry> entries_;
    // Reused between uploads so that a mesh changing every frame allocates nothing.
    std::vector<unsigned char> staging_;
};

}  // namespace platform
