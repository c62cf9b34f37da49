/*
 * Checks writing a run of vertices into an existing mesh, and the record that tells a reader which
 * vertices changed. WriteVertices gives the mesh a new version; VerticesChangedSince takes a
 * version noted earlier and either reports one span covering the later writes or returns false,
 * which means the whole mesh has to be taken again. The tests start from a mesh of eight vertices
 * whose x is their index, so a misplaced write shows in the numbers.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/geometry/Mesh.h"

namespace platform {
namespace {

// Eight vertices in every channel, numbered by x.
Mesh NumberedMesh() {
    Mesh mesh;
    std::vector<Vector3> vertices;
    for (int i = 0; i < 8; ++i) vertices.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
    mesh.SetVertices(vertices);
    mesh.SetNormals(std::vector<Vector3>(8, Vector3::up()));
    mesh.SetColors(std::vector<Color>(8, Color::white()));
    // Tangents are left unset on purpose for the tests below: a run that brings tangents has to be
    // refused.
    mesh.SetUV(std::vector<Vector2>(8));
    return mesh;
}

TEST(MeshVertexWrite, WritesTheGivenChannelsInPlaceAndLeavesTheRest) {
    Mesh mesh = NumberedMesh();
    const uint64_t before = mesh.version();
    const std::vector<Vector3> moved{{10, 1, 0}, {11, 1, 0}};
    const std::vector<Color> red(2, Color::red());
    // Two entries from vertex 3 cover 3 and 4, so the checks below look at 2 and 5 as the
    // untouched neighbours. Channels not named here stay empty and are left alone.
    mesh.WriteVertices(3, {.vertices = moved, .colors = red});
    EXPECT_NE(mesh.version(), before);
    ASSERT_EQ(mesh.vertexCount(), 8);
    EXPECT_EQ(mesh.vertices()[2], Vector3(2, 0, 0));
    EXPECT_EQ(mesh.vertices()[3], moved[0]);
    EXPECT_EQ(mesh.vertices()[4], moved[1]);
    EXPECT_EQ(mesh.vertices()[5], Vector3(5, 0, 0));
    EXPECT_EQ(mesh.colors()[4], Color::red());
    EXPECT_EQ(mesh.colors()[5], Color::white());
    EXPECT_EQ(mesh.normals()[3], Vector3::up()) << "a channel not given stays";
}

TEST(MeshVertexWrite, RefusesRunsThatDoNotFit) {
    Mesh mesh = NumberedMesh();
    const std::vector<Vector3> three(3);
    // 6 + 3 = 9 runs past the eight vertices.
    EXPECT_THROW(mesh.WriteVertices(6, {.vertices = three}), std::out_of_range);
    EXPECT_THROW(mesh.WriteVertices(-1, {.vertices = three}), std::out_of_range);
    const std::vector<Color> two(2);
    // The channels of one call must be equally long: three positions do not go with two colours.
    EXPECT_THROW(mesh.WriteVertices(0, {.vertices = three, .colors = two}), std::out_of_range);
    const std::vector<Vector4> tangents(3);
    EXPECT_THROW(mesh.WriteVertices(0, {.vertices = three, .tangents = tangents}), std::out_of_range)
        << "the mesh has no tangents";
    EXPECT_EQ(mesh.vertices()[0], Vector3(0, 0, 0)) << "nothing written by a refused run";
}

TEST(MeshVertexWrite, ReportsTheSpanWrittenSinceAVersion) {
    Mesh mesh = NumberedMesh();
    const uint64_t laidOut = mesh.version();
    int first = -1, count = -1;
    // True with a count of 0 says that nothing changed; false would say that the span is not
    // known.
    ASSERT_TRUE(mesh.VerticesChangedSince(laidOut, first, count));
    EXPECT_EQ(count, 0) << "nothing since the current version";

    const std::vector<Vector3> one(1), two(2);
    mesh.WriteVertices(5, {.vertices = two});
    const uint64_t afterFirst = mesh.version();
    mesh.WriteVertices(1, {.vertices = one});
    // The writes touched 5 to 6 and then 1. One span has to cover both, so it also takes in 2 to
    // 4, which did not change: 6 - 1 + 1 = 6 vertices.
    ASSERT_TRUE(mesh.VerticesChangedSince(laidOut, first, count));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(count, 6) << "both writes, 1 to 6";
    // Counted from after the first write, only the second one is left.
    ASSERT_TRUE(mesh.VerticesChangedSince(afterFirst, first, count));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(count, 1);
}

TEST(MeshVertexWrite, AnyOtherChangeOrALongHistoryMeansTheWholeMesh) {
    Mesh mesh = NumberedMesh();
    const uint64_t laidOut = mesh.version();
    const std::vector<Vector3> one(1);
    mesh.WriteVertices(0, {.vertices = one});
    // Replaces a whole channel, which a span of written vertices cannot describe.
    mesh.SetUV(std::vector<Vector2>(8));
    int first = 0, count = 0;
    EXPECT_FALSE(mesh.VerticesChangedSince(laidOut, first, count)) << "a channel was replaced";

    const uint64_t replaced = mesh.version();
    // The <= makes one write more than the log holds, so the oldest write since `replaced` is no
    // longer on record.
    for (size_t i = 0; i <= Mesh::kEditLogLength; ++i) mesh.WriteVertices(2, {.vertices = one});
    EXPECT_FALSE(mesh.VerticesChangedSince(replaced, first, count)) << "more writes than the log keeps";
    EXPECT_FALSE(mesh.VerticesChangedSince(mesh.version() + 1, first, count)) << "a version it never had";
}

TEST(MeshVertexWrite, BoundsGrowWithoutANewVersion) {
    Mesh mesh = NumberedMesh();
    mesh.RecalculateBounds();
    const uint64_t version = mesh.version();
    Bounds box;
    box.SetMinMax({-1, -2, -3}, {1, 2, 3});
    mesh.EncapsulateBounds(box);
    EXPECT_EQ(mesh.version(), version);
    // The vertices run from x = 0 to 7 and the box from -1 to 1, so the union takes its lower end
    // from the box and keeps 7 at the top.
    EXPECT_EQ(mesh.bounds().min(), Vector3(-1, -2, -3));
    EXPECT_EQ(mesh.bounds().max(), Vector3(7, 2, 3));
}

}  // namespace
}  // namespace platform
