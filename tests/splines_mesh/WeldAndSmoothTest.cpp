/*
 * Pins down how two meshes are joined at vertices that lie close together: welding moves the
 * second mesh's vertex onto the first's, and smoothing gives both the same averaged normal. The
 * two options act independently, so a pair can be welded yet keep a hard crease, or be smoothed
 * without moving. Each test builds tiny point meshes, runs WeldAndSmooth on them in place and
 * reads the vertices and normals back. The same mesh may be passed as both arguments to join it to
 * itself.
 */
#include "splines/mesh/WeldAndSmooth.h"

#include <gtest/gtest.h>

#include "MeshFixtures.h"

using namespace platform;

namespace {
// The default distance of 0.01 is what the tests below rely on when they place vertices a few
// thousandths apart.
LoftingGroup Options(bool weld, bool smooth, float distance = 0.01f) {
    LoftingGroup group;
    group.Weld = weld;
    group.SmoothNormals = smooth;
    group.WeldingDistance = distance;
    return group;
}
}  // namespace

struct WeldDistanceCase {
    float distance;
    Vector3 offset;  // of the second mesh's vertex from the first's
    bool snaps;
};

class WeldDistance : public testing::TestWithParam<WeldDistanceCase> {};

TEST_P(WeldDistance, SnapsTheSecondMeshOntoTheFirstWithinTheDistance) {
    const Vector3 near = Vector3(1, 2, 3) + GetParam().offset;
    auto first = PointsMesh({{1, 2, 3}});
    auto second = PointsMesh({near, {5, 5, 5}});
    WeldAndSmooth(Options(true, false, GetParam().distance), *first, *second);
    EXPECT_EQ(GetParam().snaps ? Vector3(1, 2, 3) : near, (*second->vertices)[0]);
    // A vertex far from the first mesh stays put, and the first mesh itself is never the one that
    // moves.
    EXPECT_EQ((Vector3{5, 5, 5}), (*second->vertices)[1]);
    EXPECT_EQ((Vector3{1, 2, 3}), (*first->vertices)[0]);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeldDistance,
                         testing::Values(WeldDistanceCase{0.01f, {0.005f, 0, 0}, true},
                                         WeldDistanceCase{-0.01f, {0.005f, 0, 0}, true},
                                         WeldDistanceCase{0.0f, {0.005f, 0, 0}, false},
                                         WeldDistanceCase{0.004f, {0.005f, 0, 0}, false},
                                         // Exactly at the distance is not within it (0.25 is exact in floats).
                                         WeldDistanceCase{0.5f, {0.5f, 0, 0}, false},
                                         WeldDistanceCase{-0.5f, {0, 0, -0.5f}, false},
                                         WeldDistanceCase{0.5f, {0.4995f, 0, 0}, true}));

struct SmoothCase {
    Vector3 a, b;
    Vector3 expectedA, expectedB;
};

// Matching normals are added and normalized: (1, 0, 0) + (0.6, 0.8, 0) = (1.6, 0.8, 0), of length
// 1.788854, gives (0.894427, 0.447214, 0). Normals at a right angle or more stay as they are;
// opposite ones would sum to zero and leave no direction. A zero normal has a dot product of 0
// with its partner, so that pair is left alone too.
class SmoothNormals : public testing::TestWithParam<SmoothCase> {};

TEST_P(SmoothNormals, AveragesOnlyNormalsLessThanARightAngleApart) {
    const SmoothCase& c = GetParam();
    auto first = PointsMesh({{0, 0, 0}}, {c.a});
    // 0.001 apart is within the default distance, so the normals alone decide the outcome.
    auto second = PointsMesh({{0, 0, 0.001f}}, {c.b});
    WeldAndSmooth(Options(false, true), *first, *second);
    ExpectNear(c.expectedA, (*first->normals)[0]);
    ExpectNear(c.expectedB, (*second->normals)[0]);
    EXPECT_EQ((Vector3{0, 0, 0.001f}), (*second->vertices)[0]);  // no weld: positions stay
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmoothNormals,
    testing::Values(SmoothCase{{1, 0, 0}, {0.6f, 0.8f, 0}, {0.894427f, 0.447214f, 0}, {0.894427f, 0.447214f, 0}},
                    SmoothCase{{1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}},
                    SmoothCase{{1, 0, 0}, {1e-6f, 1, 0}, {1, 0, 0}, {1e-6f, 1, 0}},  // a right angle plus rounding
                    // Just under a right angle apart (dot 0.001): no longer rounding, so smoothed.
                    SmoothCase{{1, 0, 0}, {0.001f, 0.9999995f, 0}, {0.707460f, 0.706753f, 0}, {0.707460f, 0.706753f, 0}},
                    SmoothCase{{1, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {-1, 0, 0}},
                    SmoothCase{{0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 1, 0}}));

// The points are 0.002 apart and weld, but their normals have a dot product of 0, so the edge
// stays sharp.
TEST(WeldAndSmooth, CreasesKeepTheirNormalsWhilePositionsWeld) {
    auto first = PointsMesh({{0, 0, 0}}, {{1, 0, 0}});
    auto second = PointsMesh({{0.002f, 0, 0}}, {{0, 1, 0}});
    WeldAndSmooth(Options(true, true), *first, *second);
    EXPECT_EQ((Vector3{0, 0, 0}), (*second->vertices)[0]);
    EXPECT_EQ((Vector3{1, 0, 0}), (*first->normals)[0]);
    EXPECT_EQ((Vector3{0, 1, 0}), (*second->normals)[0]);
}

TEST(WeldAndSmooth, MovedVerticesAreComparedAtTheirNewPosition) {
    // q starts near p0; once snapped onto p0 it is still near p1, and ends on p1.
    auto first = PointsMesh({{0, 0, 0}, {0.008f, 0, 0}});
    auto second = PointsMesh({{0.003f, 0, 0}});
    WeldAndSmooth(Options(true, false), *first, *second);
    // It ends on p1 although p0 was nearer at the start (0.003 against 0.005): a later match
    // overrides an earlier one.
    EXPECT_EQ((Vector3{0.008f, 0, 0}), (*second->vertices)[0]);
}

TEST(WeldAndSmooth, SameMeshSnapsLaterVerticesOntoEarlierOnes) {
    auto mesh = PointsMesh({{0, 0, 0}, {3, 0, 0}, {0.004f, 0, 0}}, {{1, 0, 0}, {0, 0, 1}, {0.6f, 0.8f, 0}});
    // Vertex 2 moves onto vertex 0, not the other way round, and both end with exactly the same
    // normal. Vertex 1 is 3 away and keeps its own.
    WeldAndSmooth(Options(true, true), *mesh, *mesh);
    EXPECT_EQ((Vector3{0, 0, 0}), (*mesh->vertices)[2]);
    EXPECT_EQ((Vector3{3, 0, 0}), (*mesh->vertices)[1]);
    ExpectNear({0.894427f, 0.447214f, 0}, (*mesh->normals)[0]);
    EXPECT_EQ((*mesh->normals)[0], (*mesh->normals)[2]);
    EXPECT_EQ((Vector3{0, 0, 1}), (*mesh->normals)[1]);
}

TEST(WeldAndSmooth, MissingNormalsWithSmoothingAreIndexErrors) {
    auto first = PointsMesh({{0, 0, 0}});
    auto second = PointsMesh({{0, 0, 0}});
    // The two vertices coincide, so they match and smoothing needs the normal that is gone. With
    // smoothing off the normals are not needed, and the same meshes pass.
    second->normals->clear();
    EXPECT_THROW(WeldAndSmooth(Options(true, true), *first, *second), std::out_of_range);
    EXPECT_NO_THROW(WeldAndSmooth(Options(true, false), *first, *second));
}
