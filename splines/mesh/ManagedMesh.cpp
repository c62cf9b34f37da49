/*
 * Holds mesh data as separate arrays that can be copied from an engine mesh, given flat normals
 * and joined into one mesh. Copying gives each channel its own array, so later edits do not reach
 * the engine mesh. Combine measures all channels first, which also proves they are present, and
 * then copies them one mesh at a time. An absent channel raises NullReferenceError, while an empty
 * one is valid.
 */
#include "splines/mesh/ManagedMesh.h"

#include <cmath>

#include "splines/mesh/NullReferenceError.h"

using namespace platform;

namespace {

template <class T>
ManagedMesh::Channel<T> CopyChannel(const std::vector<T>& source) {
    // An empty source still yields a present, zero-length channel, so it passes the Required
    // checks that a cleared mesh fails.
    return std::make_shared<std::vector<T>>(source);
}

template <class T>
size_t TotalLength(std::span<const ManagedMeshPtr> meshes, ManagedMesh::Channel<T> ManagedMesh::*channel,
                   const char* name) {
    size_t total = 0;
    // Both checks run for each mesh: a null mesh and a missing channel each throw, the latter
    // under the channel's name.
    for (const ManagedMeshPtr& mesh : meshes) total += Required(Required(mesh, "combined mesh").*channel, name).size();
    return total;
}

}  // namespace

ManagedMesh::ManagedMesh(const Mesh* source) {
    if (!source) return;
    vertexCount = source->vertexCount();
    vertices = CopyChannel(source->vertices());
    triangles = CopyChannel(source->triangles());
    uv = CopyChannel(source->uv());
    normals = CopyChannel(source->normals());
    tangents = CopyChannel(source->tangents());
    bounds = source->bounds();
}

void ManagedMesh::Clear() {
    vertexCount = 0;
    vertices.reset();
    triangles.reset();
    uv.reset();
    normals.reset();
    tangents.reset();
}

// Writes into the existing normals array without resizing it, so that array must already cover
// each index used. The checked at() calls turn a bad index or an incomplete last triangle into
// std::out_of_range, possibly after earlier triangles have been written.
void ManagedMesh::RecalculateNormals() {
    const std::vector<int>& indices = Required(triangles, "triangles");
    const std::vector<Vector3>& positions = Required(vertices, "vertices");
    std::vector<Vector3>& out = Required(normals, "normals");
    for (size_t i = 0; i < indices.size(); i += 3) {
        const int a = indices.at(i), b = indices.at(i + 1), c = indices.at(i + 2);
        const Vector3 pa = positions.at(a), pb = positions.at(b), pc = positions.at(c);
        // Corners (0,0,0), (0,0,1), (1,0,0) give edges (1,0,-1) and (0,0,-1), whose cross product
        // is (0,1,0).
        Vector3 n = Vector3::Cross(pc - pb, pa - pb);
        const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // A triangle with almost no area gets a zero normal instead of a division by nearly zero.
        n = length > 0.00001f ? n / length : Vector3();
        out.at(a) = n;
        out.at(b) = n;
        out.at(c) = n;
    }
}

ManagedMesh ManagedMesh::Combine(std::span<const ManagedMeshPtr> meshes) {
    ManagedMesh result;
    // These five calls validate each mesh before any copying starts, which is why the loop below
    // can dereference the channels directly.
    auto allVertices = std::make_shared<std::vector<Vector3>>(TotalLength(meshes, &ManagedMesh::vertices, "vertices"));
    auto allTriangles = std::make_shared<std::vector<int>>(TotalLength(meshes, &ManagedMesh::triangles, "triangles"));
    auto allUv = std::make_shared<std::vector<Vector2>>(TotalLength(meshes, &ManagedMesh::uv, "uv"));
    auto allNormals = std::make_shared<std::vector<Vector3>>(TotalLength(meshes, &ManagedMesh::normals, "normals"));
    auto allTangents = std::make_shared<std::vector<Vector4>>(TotalLength(meshes, &ManagedMesh::tangents, "tangents"));

    // Each channel has its own write position because the channel lengths within a mesh may
    // differ.
    size_t vertexAt = 0, triangleAt = 0, uvAt = 0, normalAt = 0, tangentAt = 0;
    for (const ManagedMeshPtr& mesh : meshes) {
        std::copy(mesh->vertices->begin(), mesh->vertices->end(), allVertices->begin() + vertexAt);
        // Taken before vertexAt advances: after a first mesh of 4 vertices, index 2 of the second
        // mesh becomes 6.
        const int shift = static_cast<int>(vertexAt);
        for (int index : *mesh->triangles) (*allTriangles)[triangleAt++] = index + shift;
        std::copy(mesh->uv->begin(), mesh->uv->end(), allUv->begin() + uvAt);
        std::copy(mesh->normals->begin(), mesh->normals->end(), allNormals->begin() + normalAt);
        std::copy(mesh->tangents->begin(), mesh->tangents->end(), allTangents->begin() + tangentAt);
        vertexAt += mesh->vertices->size();
        uvAt += mesh->uv->size();
        normalAt += mesh->normals->size();
        tangentAt += mesh->tangents->size();
    }
    result.vertices = std::move(allVertices);
    result.triangles = std::move(allTriangles);
    result.uv = std::move(allUv);
    result.normals = std::move(allNormals);
    result.tangents = std::move(allTangents);
    return result;
}
