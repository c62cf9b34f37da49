#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace platform {

/// New values for a run of vertices: each span is empty (that channel is left as it is) or as long
/// as `vertices`.
struct VertexRun {
    std::span<const Vector3> vertices;
    std::span<const Vector3> normals;
    std::span<const Vector4> tangents;
    std::span<const Color> colors;
    std::span<const Vector2> uv;
};

/// Triangle mesh data, usable without a renderer. Channels are plain arrays; a channel is either
/// empty or as long as `vertices`. Every change bumps `version` so the renderer and the physics
/// know to rebuild what they made from it; writes of a run of vertices in place are also kept in a
/// short log, so a renderer holding a recent version can upload just those vertices.
class Mesh {
public:
    /// Vertices [first, first + count) written in place by the change that made `version`.
    struct VertexEdit {
        uint64_t version = 0;
        int first = 0;
        int count = 0;
    };
    static constexpr size_t kEditLogLength = 16;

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

    /// Overwrites the vertices from `first` on, in the channels `run` gives, without changing any
    /// channel's length. Throws std::out_of_range when the run does not fit or names a channel the
    /// mesh lacks.
    void WriteVertices(int first, const VertexRun& run);
    /// Grows the bounds to hold `box`. Only the bounds change: nothing made from the mesh depends
    /// on them, so the version stays.
    void EncapsulateBounds(const Bounds& box);
    /// The vertices changed since `version`, when every change since then was an in-place write
    /// still in the log: true with their span in `first` and `count` (0 when nothing changed).
    /// False when the caller must take the whole mesh again.
    bool VerticesChangedSince(uint64_t version, int& first, int& count) const;

private:
    // A change other than an in-place write: whatever was made from the mesh is stale.
    void Touch() {
        ++version_;
        wholeVersion_ = version_;
    }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
    uint64_t version_ = 0;
    uint64_t wholeVersion_ = 0;
    std::array<VertexEdit, kEditLogLength> edits_{};
    size_t nextEdit_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace platform
