/*
 * Checks the meshes that LowPolyBuilder makes from its simple parts: that they are closed, face
 * outwards, keep their colours and come out the same for the same seed. One parameterised test
 * runs over a table of shapes and walks every triangle of each. Two further tests cover several
 * parts in one builder and the random lump. The pattern throughout is to add parts first and then
 * call Build to get the mesh.
 */
#include "game/world/LowPolyBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>

using namespace platform;

namespace {

struct ShapeCase {
    const char* name;
    std::function<void(LowPolyBuilder&)> add;
    // A point within the solid. For a convex shape each face must look away from it, which is how
    // the test tells outside from inside.
    Vector3 inside;
    int triangles;
};

/// Positions rounded to a millimetre, so the corners of neighbouring faces compare equal.
std::tuple<long, long, long> Key(Vector3 v) { return {std::lround(v.x * 1000), std::lround(v.y * 1000), std::lround(v.z * 1000)}; }

class ConvexParts : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ConvexParts, AreClosedAndFaceOutwards) {
    const ShapeCase& c = GetParam();
    LowPolyBuilder builder;
    c.add(builder);
    const MeshPtr mesh = builder.Build(c.name);
    ASSERT_EQ(mesh->triangles().size(), static_cast<size_t>(c.triangles) * 3);
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    // Every edge is met once in each direction: the surface has no holes and one orientation.
    std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
    for (size_t i = 0; i < t.size(); i += 3) {
        // The third corner is called d because c already names the shape case.
        const Vector3 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
        const Vector3 face = Vector3::Cross(b - a, d - a).normalized();
        EXPECT_GT(Vector3::Dot(face, (a + b + d) * (1.0f / 3.0f) - c.inside), 0.0f) << "triangle " << i / 3 << " faces inwards";
        // The normal is compared exactly, without a tolerance, so the mesh's stored normal has to
        // match this cross product to the last bit.
        EXPECT_EQ(face, mesh->normals()[t[i]]) << "flat normal of triangle " << i / 3;
        // Counts the edges a to b, b to d and d to a by direction. Two neighbouring faces with the
        // same orientation run along their shared edge in opposite directions, so each direction
        // should turn up once.
        for (int k = 0; k < 3; ++k) ++edges[{Key(v[t[i + k]]), Key(v[t[i + (k + 1) % 3]])}];
    }
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << "an edge used twice the same way";
        EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << "an open edge";
    }
}

// The counts follow from the shapes. A box has 6 faces of 2 triangles, 12 in all. The six-sided
// prism has 12 on its sides and 6 on each cap, 24 in all. The cone's top radius is 0, so it has no
// upper cap and each side is a single triangle: 7 + 7 = 14.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ConvexParts,
    ::testing::Values(
        ShapeCase{"Box", [](LowPolyBuilder& b) { b.Box({1, 2, 3}, {0.5f, 1, 2}, 30.0f, Color::white()); }, {1, 2, 3}, 12},
        ShapeCase{"Prism", [](LowPolyBuilder& b) { b.Column({0, 0, 0}, 1.0f, 0.6f, 2.0f, 6, 10.0f, Color::white()); }, {0, 1, 0}, 24},
        ShapeCase{"Cone", [](LowPolyBuilder& b) { b.Column({5, 0, 5}, 1.5f, 0.0f, 3.0f, 7, 0.0f, Color::white()); }, {5, 0.8f, 5}, 14},
        ShapeCase{"Lump", [](LowPolyBuilder& b) { b.Lump({0, 3, 0}, {2, 1, 1.5f}, 0.2f, 7u, Color::white()); }, {0, 3, 0}, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LowPolyBuilder, KeepsEachPartsColourOnItsCorners) {
    LowPolyBuilder builder;
    builder.Box({0, 0, 0}, {1, 1, 1}, 0.0f, Color::red());
    builder.Column({5, 0, 0}, 1, 0, 1, 5, 0.0f, Color::green());
    const MeshPtr mesh = builder.Build("two parts");
    ASSERT_EQ(mesh->colors().size(), mesh->vertices().size());
    for (size_t i = 0; i < mesh->vertices().size(); ++i) {
        // The box lies around x = 0 and the column, of radius 1, around x = 5, so x = 3 falls in
        // the gap and tells which part a corner belongs to.
        EXPECT_EQ(mesh->colors()[i], mesh->vertices()[i].x < 3.0f ? Color::red() : Color::green()) << "corner " << i;
    }
}

TEST(LowPolyBuilder, TheSameSeedGivesTheSameLump) {
    LowPolyBuilder a, b, c;
    a.Lump({0, 0, 0}, {1, 1, 1}, 0.3f, 11u, Color::white());
    b.Lump({0, 0, 0}, {1, 1, 1}, 0.3f, 11u, Color::white());
    c.Lump({0, 0, 0}, {1, 1, 1}, 0.3f, 12u, Color::white());
    // The same seed must repeat every vertex exactly. The builder a is built again for the
    // comparison with c, so its lump has to be still there after the first Build.
    EXPECT_EQ(a.Build("a")->vertices(), b.Build("b")->vertices());
    EXPECT_NE(a.Build("a")->vertices(), c.Build("c")->vertices());
}

}  // namespace
