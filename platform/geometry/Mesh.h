#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace platform {

/// Triangle mesh data, usable without a renderer. Channels are plain arrays; a channel is either
/// empty or as long as `vertices`. Every change bumps `version` so the renderer and the physics
/// know to rebuild what they made from it.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}

    std::string name;
    /// Marks data rewritten often (a hint for the renderer's buffers).
    bool dynamic = false;
    /// Never written into saved scenes or exported assets.
    bool dontSave = false;

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector4>& tangents() const { return tangents_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const Bounds& bounds() const { return bounds_; }
    uint64_t version() const { return version_; }

    void SetVertices(std::vector<Vector3> values);
    void SetNormals(std::vector<Vector3> values);
    void SetTangents(std::vector<Vector4> values);
    void SetColors(std::vector<Color> values);
    void SetUV(std::vector<Vector2> values);
    /// Indices, three per triangle; throws std::out_of_range naming the first bad index.
    void SetTriangles(std::vector<int> values);
    void SetBounds(const Bounds& value);
    /// Bounds of the vertices (zero-size bounds at the origin for an empty mesh).
    void RecalculateBounds();
    /// Area-weighted vertex normals from the triangles.
    void RecalculateNormals();
    /// Removes every channel and triangle.
    void Clear();

private:
    void Touch() { ++version_; }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
    uint64_t version_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace platform
