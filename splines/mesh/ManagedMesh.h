#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/geometry/Mesh.h"

/// Plain-array mesh the lofting works on. A channel is either absent (null) or an array of its
/// own length; channels are not tied to the vertex count. Triangles and uv are never written
/// after creation, so lofted segments share them with the piece they came from.
class ManagedMesh {
public:
    template <class T>
    using Channel = std::shared_ptr<std::vector<T>>;

    /// A cleared mesh with the zero box.
    ManagedMesh() = default;
    /// Copies the engine mesh's channels; an absent mesh gives a cleared one.
    explicit ManagedMesh(const platform::Mesh* source);

    /// Vertex count reported by the source mesh; 0 for cleared, lofted and combined meshes.
    int vertexCount = 0;
    Channel<platform::Vector3> vertices;
    Channel<int> triangles;
    Channel<platform::Vector2> uv;
    Channel<platform::Vector3> normals;
    Channel<platform::Vector4> tangents;
    platform::Bounds bounds;

    /// Drops every channel; the bounds stay.
    void Clear();
    /// Flat face normals, each triangle overwriting its corners: the last triangle wins.
    void RecalculateNormals();
    /// Concatenates every channel on its own; triangle indices shift by the vertices before them.
    static ManagedMesh Combine(std::span<const std::shared_ptr<ManagedMesh>> meshes);
};

using ManagedMeshPtr = std::shared_ptr<ManagedMesh>;
