/*
 * Collects faces into parallel vertex lists, where one index addresses position, normal and colour
 * together, until Finish moves them into a mesh.
 */
#include "platform/geometry/FlatMeshBuilder.h"

namespace platform {

void FlatMeshBuilder::AddFace(const std::vector<Vector3>& corners, Vector3 outward, Color color) {
    // Newell's sum points out of a front face (clockwise seen from outside) for any planar polygon.
    Vector3 normal;
    for (size_t i = 0; i < corners.size(); ++i) normal = normal + Vector3::Cross(corners[i], corners[(i + 1) % corners.size()]);
    const bool reversed = Vector3::Dot(normal, outward) < 0.0f;
    normal = Vector3::Normalize(reversed ? normal * -1.0f : normal);
    const int first = static_cast<int>(vertices.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        // Walking the corners backwards turns the winding, so it agrees with the flipped normal.
        vertices.push_back(corners[reversed ? corners.size() - 1 - i : i]);
        normals.push_back(normal);
        colors.push_back(color);
    }
    // A fan around the first stored corner: four corners give 0,1,2 and 0,2,3. It suits convex
    // faces; on a concave one triangles could spill over the outline.
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) triangles.insert(triangles.end(), {first, first + i, first + i + 1});
}

MeshPtr FlatMeshBuilder::Finish(const char* name) {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->dontSave = true;
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    *this = {};
    return mesh;
}

}  // namespace platform
