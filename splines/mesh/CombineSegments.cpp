/*
 * Joins lofted segments into one engine mesh. The combined arrays are local, so they can be moved
 * out rather than copied.
 */
#include "splines/mesh/CombineSegments.h"

#include "splines/mesh/NullReferenceError.h"

void CombineSegments(platform::Mesh* mesh, std::span<const ManagedMeshPtr> segments) {
    // Runs before the mesh check, so a failure while combining surfaces first.
    ManagedMesh combined = ManagedMesh::Combine(segments);
    platform::Mesh& target = Required(mesh, "result mesh");
    target.Clear();
    target.SetVertices(std::move(*combined.vertices));
    target.SetTriangles(std::move(*combined.triangles));
    target.SetUV(std::move(*combined.uv));
    target.SetNormals(std::move(*combined.normals));
    target.SetTangents(std::move(*combined.tangents));
    // Must follow SetVertices, since bounds come from the vertices.
    target.RecalculateBounds();
}
