/*
 * Stores the mesh's channels and tracks how they change. The setters, the recalculations and Clear
 * end in Touch, which marks the whole mesh as changed, while WriteVertices overwrites a span,
 * raises only the version and notes the span in a ring of recent edits. VerticesChangedSince
 * compares a reader's old version with that mark and the ring to decide whether copying a span is
 * enough. Triangle indices are checked against the vertices present at that moment, so vertices
 * have to be set first.
 */
#include "platform/geometry/Mesh.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {

void Mesh::SetVertices(std::vector<Vector3> values) {
    vertices_ = std::move(values);
    Touch();
}
void Mesh::SetNormals(std::vector<Vector3> values) {
    normals_ = std::move(values);
    Touch();
}
void Mesh::SetTangents(std::vector<Vector4> values) {
    tangents_ = std::move(values);
    Touch();
}
void Mesh::SetColors(std::vector<Color> values) {
    colors_ = std::move(values);
    Touch();
}
void Mesh::SetUV(std::vector<Vector2> values) {
    uv_ = std::move(values);
    Touch();
}

void Mesh::SetTriangles(std::vector<int> values) {
    // Both checks come before the move, so a list that throws leaves the old triangles and the
    // version as they were. With 4 vertices the indices 0 to 3 pass and 4 throws; an empty list
    // passes.
    if (values.size() % 3 != 0) throw std::out_of_range("triangle index count is not a multiple of 3");
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] < 0 || values[i] >= vertexCount()) {
            throw std::out_of_range("triangle index " + std::to_string(values[i]) + " at " + std::to_string(i) +
                                    " is outside the " + std::to_string(vertexCount()) + " vertices");
        }
    }
    triangles_ = std::move(values);
    Touch();
}

void Mesh::SetBounds(const Bounds& value) {
    bounds_ = value;
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
    } else {
        // Starting from the first vertex rather than from zero keeps the origin out of the box:
        // vertices at x = 5 and x = 7 give 5 to 7, not 0 to 7.
        Vector3 lo = vertices_.front(), hi = vertices_.front();
        for (const Vector3& v : vertices_) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        bounds_.SetMinMax(lo, hi);
    }
    Touch();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size());
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const auto a = static_cast<size_t>(triangles_[i]), b = static_cast<size_t>(triangles_[i + 1]),
                   c = static_cast<size_t>(triangles_[i + 2]);
        // Left unnormalised on purpose of the weighting: the cross product is twice the triangle's
        // area long, so a right triangle with legs of 2 adds a vector of length 4 and one with
        // legs of 1 adds length 1.
        const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (auto& n : normals) n = n.normalized();
    normals_ = std::move(normals);
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    uv_.clear();
    triangles_.clear();
    bounds_ = Bounds();
    Touch();
}

namespace {

template <class T>
void WriteChannel(std::vector<T>& channel, int first, std::span<const T> values, const char* name) {
    if (values.empty()) return;
    if (channel.size() < static_cast<size_t>(first) + values.size()) {
        throw std::out_of_range(std::string("vertex write past the end of the mesh's ") + name);
    }
    std::copy(values.begin(), values.end(), channel.begin() + first);
}

}  // namespace

void Mesh::WriteVertices(int first, const VertexRun& run) {
    const size_t count = run.vertices.size();
    if (first < 0 || static_cast<size_t>(first) + count > vertices_.size()) {
        throw std::out_of_range("vertex write of " + std::to_string(count) + " from " + std::to_string(first) +
                                " is outside the " + std::to_string(vertexCount()) + " vertices");
    }
    // The count comes from the vertices, so a run with colours but no vertices has a count of 0
    // and throws here: positions must be passed even when only another channel changes.
    for (size_t size : {run.normals.size(), run.tangents.size(), run.colors.size(), run.uv.size()}) {
        if (size != 0 && size != count) throw std::out_of_range("vertex write channels differ in length");
    }
    WriteChannel(vertices_, first, run.vertices, "vertices");
    WriteChannel(normals_, first, run.normals, "normals");
    WriteChannel(tangents_, first, run.tangents, "tangents");
    WriteChannel(colors_, first, run.colors, "colours");
    WriteChannel(uv_, first, run.uv, "texture coordinates");
    // Raises the version without moving wholeVersion_; calling Touch here would make every reader
    // take the whole mesh again.
    ++version_;
    edits_[nextEdit_] = {version_, first, static_cast<int>(count)};
    // Wraps round, so the 17th write takes the slot of the first.
    nextEdit_ = (nextEdit_ + 1) % edits_.size();
}

void Mesh::EncapsulateBounds(const Bounds& box) {
    bounds_.SetMinMax(Vector3::Min(bounds_.min(), box.min()), Vector3::Max(bounds_.max(), box.max()));
}

bool Mesh::VerticesChangedSince(uint64_t version, int& first, int& count) const {
    first = 0;
    count = 0;
    if (version == version_) return true;
    // A partial answer is impossible if the whole mesh changed after `version`, if `version` is
    // newer than the mesh, or if more changes followed than the ring has slots.
    if (version < wholeVersion_ || version > version_ || version_ - version > edits_.size()) return false;
    // The log holds the last edits by version; every one after `version` must still be there.
    int lo = 0, hi = 0;
    uint64_t found = 0;
    for (const VertexEdit& edit : edits_) {
        // Slots not yet used carry version 0 and are skipped here too, as `version` is at least 0.
        if (edit.version <= version || edit.version > version_) continue;
        // The spans merge into one that covers them all, gaps included: edits of 5 vertices from
        // 10 and 2 from 40 give first 10 and count 32.
        lo = found == 0 ? edit.first : std::min(lo, edit.first);
        hi = found == 0 ? edit.first + edit.count : std::max(hi, edit.first + edit.count);
        ++found;
    }
    if (found != version_ - version) return false;
    first = lo;
    count = hi - lo;
    return true;
}

}  // namespace platform
