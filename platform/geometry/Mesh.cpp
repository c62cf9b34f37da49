#include "platform/geometry/Mesh.h"

#include <stdexcept>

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

}  // namespace platform
