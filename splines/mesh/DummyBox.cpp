/*
 * Builds a unit cube from a table of faces and hands out one shared copy. Each face brings its own
 * four vertices, because corners shared between faces could not carry separate normals and uv;
 * that makes 24 vertices and 12 triangles.
 */
#include "splines/mesh/DummyBox.h"

#include <array>

using namespace platform;

namespace {

struct Face {
    std::array<Vector3, 4> corners;
    Vector3 normal;
};

// Bottom, left, front, back, right, top; corners in the order the uv below expect.
constexpr std::array<Face, 6> kFaces{{
    {{{{-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, -0.5f, -0.5f}}}, {0, -1, 0}},
    {{{{-0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, -0.5f}}}, {-1, 0, 0}},
    {{{{-0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}}}, {0, 0, 1}},
    {{{{0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}}}, {0, 0, -1}},
    {{{{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}}}, {1, 0, 0}},
    {{{{-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}}}, {0, 1, 0}},
}};
constexpr std::array<Vector2, 4> kFaceUv{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};

MeshPtr BuildBox() {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (int f = 0; f < static_cast<int>(kFaces.size()); ++f) {
        for (int corner = 0; corner < 4; ++corner) {
            vertices.push_back(kFaces[f].corners[corner]);
            normals.push_back(kFaces[f].normal);
            uv.push_back(kFaceUv[corner]);
        }
        const int b = 4 * f;
        // Splits the face along the diagonal from corner 3 to corner 1. For the order (p, q, r),
        // the cross product of q - p and r - p points along the face normal, so reordering corners
        // or indices would turn faces inside out.
        triangles.insert(triangles.end(), {b + 3, b + 1, b, b + 3, b + 2, b + 1});
    }
    auto box = std::make_shared<Mesh>();
    box->Clear();
    box->SetVertices(std::move(vertices));
    box->SetNormals(std::move(normals));
    box->SetUV(std::move(uv));
    box->SetTriangles(std::move(triangles));
    box->RecalculateBounds();
    return box;
}

}  // namespace

MeshPtr DummyBox() {
    // Built once, even with concurrent first calls. Every caller gets the same mesh, so a change
    // made through one pointer shows for all.
    static const MeshPtr box = BuildBox();
    return box;
}
