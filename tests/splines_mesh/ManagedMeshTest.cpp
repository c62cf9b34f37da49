/*
 * Checks the managed copy of an engine mesh: copying, clearing, combining and recalculating
 * normals. Channels are shared pointers, and the tests keep an absent channel apart from an empty
 * one, because the operations treat them differently. Absent data raises a null reference error,
 * while bad indices raise an out-of-range error.
 */
#include "splines/mesh/ManagedMesh.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "MeshFixtures.h"
#include "platform/geometry/MeshPrimitives.h"
#include "splines/mesh/NullReferenceError.h"

using namespace platform;

TEST(ManagedMesh, CopiesEveryChannelOfTheEngineMesh) {
    const MeshPtr cube = MeshPrimitives::Cube();
    const ManagedMesh copy(cube.get());
    EXPECT_EQ(cube->vertexCount(), copy.vertexCount);
    EXPECT_EQ(cube->vertices(), *copy.vertices);
    EXPECT_EQ(cube->triangles(), *copy.triangles);
    EXPECT_EQ(cube->uv(), *copy.uv);
    EXPECT_EQ(cube->normals(), *copy.normals);
    EXPECT_EQ(cube->tangents(), *copy.tangents);
    EXPECT_EQ(cube->bounds(), copy.bounds);
}

// A null source is accepted and gives zero vertices with no channels. Clear drops the channels and
// zeroes the count but leaves the bounds as they were, so bounds alone don't show that a mesh has
// data.
TEST(ManagedMesh, AbsentSourceAndClearLeaveAbsentChannels) {
    const ManagedMesh fromNothing(nullptr);
    EXPECT_EQ(0, fromNothing.vertexCount);
    EXPECT_FALSE(fromNothing.vertices || fromNothing.triangles || fromNothing.uv || fromNothing.normals ||
                 fromNothing.tangents);

    ManagedMesh cube(MeshPrimitives::Cube().get());
    const Bounds bounds = cube.bounds;
    cube.Clear();
    EXPECT_EQ(0, cube.vertexCount);
    EXPECT_FALSE(cube.vertices || cube.triangles || cube.uv || cube.normals || cube.tangents);
    EXPECT_EQ(bounds, cube.bounds);
}

// Each quad has four vertices, so the second quad's indices rise by 4 and the third's by 8.
// Combined vertex 7 is corner 3 of the second quad.
TEST(ManagedMeshCombine, ShiftsIndicesByTheVerticesBefore) {
    const std::vector<ManagedMeshPtr> quads{UnitQuad(), UnitQuad(1), UnitQuad(2)};
    const ManagedMesh combined = ManagedMesh::Combine(quads);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11}), *combined.triangles);
    ASSERT_EQ(12u, combined.vertices->size());
    EXPECT_EQ((Vector3{1, 0, 1}), (*combined.vertices)[7]);
    EXPECT_EQ(12u, combined.uv->size());
    // Combine fills in neither the count nor the bounds, so the size of the result must be read
    // from its vertex array.
    EXPECT_EQ(0, combined.vertexCount);
    EXPECT_EQ(Bounds(), combined.bounds);
}

// Channels are appended without padding. The first mesh brings one uv and the second four, so the
// total is 5 and the second mesh's first uv lands at index 1, although its first vertex is at
// index 4.
TEST(ManagedMeshCombine, ConcatenatesEachChannelOnItsOwn) {
    auto first = UnitQuad();
    first->uv->resize(1);  // one uv for four vertices
    first->tangents->push_back({1, 0, 0, 1});
    auto second = UnitQuad(5);
    (*second->uv)[0] = {7, 7};
    const std::vector<ManagedMeshPtr> inputs{first, second};
    const ManagedMesh combined = ManagedMesh::Combine(inputs);
    ASSERT_EQ(5u, combined.uv->size());
    EXPECT_EQ((Vector2{7, 7}), (*combined.uv)[1]);  // the second mesh's uv moved up to follow the first's
    EXPECT_EQ(1u, combined.tangents->size());
    EXPECT_EQ(8u, combined.vertices->size());
    EXPECT_EQ(4, (*combined.triangles)[6]);  // indices follow the vertex arrays, not the uv
}

// With no inputs the channels still exist, so a caller can dereference them without a null check.
TEST(ManagedMeshCombine, EmptyInputGivesEmptyNotAbsentChannels) {
    const ManagedMesh combined = ManagedMesh::Combine({});
    ASSERT_TRUE(combined.vertices && combined.triangles && combined.uv && combined.normals && combined.tangents);
    EXPECT_TRUE(combined.vertices->empty() && combined.triangles->empty() && combined.uv->empty());
}

// Both a null entry and a mesh whose channels are absent are refused, even after a valid first
// input.
TEST(ManagedMeshCombine, AbsentInputsAreNullReferenceErrors) {
    const std::vector<ManagedMeshPtr> withNull{UnitQuad(), nullptr};
    EXPECT_THROW(ManagedMesh::Combine(withNull), NullReferenceError);
    const std::vector<ManagedMeshPtr> withCleared{UnitQuad(), std::make_shared<ManagedMesh>()};
    EXPECT_THROW(ManagedMesh::Combine(withCleared), NullReferenceError);
}

TEST(ManagedMeshNormals, LastTriangleWinsOnSharedCorners) {
    // Two triangles folded along the edge 0-2: one in the xy plane, one in the xz plane.
    auto mesh = PointsMesh({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, std::vector<Vector3>(5, {9, 9, 9}));
    mesh->triangles = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    // The cross product (1, 0, 0) x (0, 0, 1) gives (0, -1, 0). Corners 0 and 2 take this value
    // outright, with no averaging with the first triangle's (0, 0, -1).
    const Vector3 second = Vector3::Cross((*mesh->vertices)[2] - (*mesh->vertices)[0],
                                          (*mesh->vertices)[3] - (*mesh->vertices)[0]).normalized();
    EXPECT_EQ((Vector3{0, 0, -1}), (*mesh->normals)[1]);  // only the first triangle uses vertex 1
    EXPECT_EQ(second, (*mesh->normals)[0]);
    EXPECT_EQ(second, (*mesh->normals)[2]);
    EXPECT_EQ(second, (*mesh->normals)[3]);
    EXPECT_EQ((Vector3{9, 9, 9}), (*mesh->normals)[4]);  // unused vertex keeps its normal
}

// Corners 0 and 1 coincide, so one edge and the cross product are zero. The old normals are
// overwritten with zero instead of being kept or turned into NaN.
TEST(ManagedMeshNormals, DegenerateTriangleWritesZero) {
    auto mesh = PointsMesh({{1, 1, 1}, {1, 1, 1}, {2, 2, 2}}, std::vector<Vector3>(3, {1, 0, 0}));
    mesh->triangles = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2});
    mesh->RecalculateNormals();
    for (const Vector3& n : *mesh->normals) EXPECT_EQ(Vector3(), n);
}

TEST(ManagedMeshNormals, BadIndicesAreIndexErrorsAfterEarlierWrites) {
    auto mesh = PointsMesh({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, std::vector<Vector3>(3));
    // The second triangle lacks its third index. The error comes when that triangle is reached, so
    // the normals written for the first one remain.
    mesh->triangles = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2, 0, 1});
    EXPECT_THROW(mesh->RecalculateNormals(), std::out_of_range);
    EXPECT_EQ((Vector3{0, 0, -1}), (*mesh->normals)[0]);
    // Index 7 lies past the three vertices.
    mesh->triangles = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 7});
    EXPECT_THROW(mesh->RecalculateNormals(), std::out_of_range);
    EXPECT_THROW(ManagedMesh().RecalculateNormals(), NullReferenceError);
}
