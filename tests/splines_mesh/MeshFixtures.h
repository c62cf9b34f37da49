#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "splines/mesh/ManagedMesh.h"

/// A managed mesh with the given positions and normals (uv and tangents empty, no triangles).
inline ManagedMeshPtr PointsMesh(std::vector<platform::Vector3> positions, std::vector<platform::Vector3> normals = {}) {
    auto mesh = std::make_shared<ManagedMesh>();
    if (normals.empty()) normals.resize(positions.size());
    mesh->vertices = std::make_shared<std::vector<platform::Vector3>>(std::move(positions));
    mesh->normals = std::make_shared<std::vector<platform::Vector3>>(std::move(normals));
    mesh->triangles = std::make_shared<std::vector<int>>();
    mesh->uv = std::make_shared<std::vector<platform::Vector2>>();
    mesh->tangents = std::make_shared<std::vector<platform::Vector4>>();
    return mesh;
}

/// The unit quad in the xy plane with triangles 0 1 2 0 2 3 and one uv per corner.
inline ManagedMeshPtr UnitQuad(float z = 0.0f) {
    auto quad = PointsMesh({{0, 0, z}, {0, 1, z}, {1, 1, z}, {1, 0, z}});
    quad->triangles = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2, 0, 2, 3});
    quad->uv = std::make_shared<std::vector<platform::Vector2>>(std::vector<platform::Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    return quad;
}

inline void ExpectNear(platform::Vector3 expected, platform::Vector3 actual, float tolerance = 1e-5f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}
