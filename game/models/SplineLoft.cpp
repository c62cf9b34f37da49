/*
 * Turns a flat outline into a mesh that follows a spline. OutlineBand builds a piece of unit
 * length along z, and LoftAlongSpline hands such a piece to a spline former set up in a temporary
 * local scene. The former takes its nodes, segment count and piece first and is then told to
 * rebuild, and the caller gets a copy of the result.
 */
#include "game/models/SplineLoft.h"

#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "splines/former/SplineFormer.h"

using namespace platform;

MeshPtr OutlineBand(const std::vector<Vector2>& outline) {
    float area = 0.0f;
    // The sum is twice the signed area, and just its sign is used: the unit square (0,0), (1,0),
    // (1,1), (0,1) gives 2, so it runs counter-clockwise.
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float outwardSign = area > 0.0f ? 1.0f : -1.0f;
    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents;
    std::vector<int> triangles;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Right of the edge is outside for a counter-clockwise outline.
        const Vector3 normal = Vector3::Normalize(Vector3(b.y - a.y, a.x - b.x, 0.0f) * outwardSign);
        const Vector3 corners[4] = {{a.x, a.y, -0.5f}, {b.x, b.y, -0.5f}, {b.x, b.y, 0.5f}, {a.x, a.y, 0.5f}};
        const int first = static_cast<int>(vertices.size());
        // Neighbouring quads share no vertices, so each keeps its own normal and the edges stay
        // sharp.
        for (const Vector3& corner : corners) {
            vertices.push_back(corner);
            normals.push_back(normal);
            tangents.emplace_back(0.0f, 0.0f, 1.0f, 1.0f);
        }
        // The winding must agree with the outward normal. A counter-clockwise outline takes the
        // first branch; a clockwise one has its normals flipped by outwardSign, so its triangles
        // are reversed too.
        const Vector3 faced = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
        if (Vector3::Dot(faced, normal) > 0.0f) {
            triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        } else {
            triangles.insert(triangles.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
        }
    }
    auto piece = std::make_shared<Mesh>("Outline band");
    piece->SetVertices(std::move(vertices));
    piece->SetNormals(std::move(normals));
    piece->SetTangents(std::move(tangents));
    piece->SetTriangles(std::move(triangles));
    piece->RecalculateBounds();
    return piece;
}

MeshPtr LoftAlongSpline(const std::vector<Vector3>& nodes, bool loop, const MeshPtr& piece, int segments) {
    Scene workbench("Loft workbench");
    GameObject* object = GameObject::Create("Loft", &workbench);
    auto* former = object->AddComponent<SplineFormer>();
    former->Initialize();
    former->Loop = loop;
    const size_t count = nodes.size() + (loop ? 1 : 0);  // a loop's last node sits on its first
    while (former->Nodes.size() < count) former->AddNodeImmediately(nullptr);
    // The modulo wraps the extra node of a loop: with 20 nodes, i = 20 reads node 0 again.
    for (size_t i = 0; i < count; ++i) former->Nodes[i]->transform()->SetPosition(nodes[i % nodes.size()]);
    former->SegmentsNumber = segments;
    LoftingGroup& group = former->FirstGroup();
    group.SegmentMesh = piece;
    group.MeshFilter = object->AddComponent<MeshFilter>();
    group.ProcessOriginTangents = false;
    group.Weld = false;
    // Nothing updates the workbench scene, so the rebuild is requested by hand, once all the
    // settings above are in place.
    former->_needRebuildMesh = true;
    former->TryToRebuildMesh();
    // The result outlives the workbench: hand out a copy that nothing else holds.
    return group.ResultMesh ? std::make_shared<Mesh>(*group.ResultMesh) : std::make_shared<Mesh>();
}
