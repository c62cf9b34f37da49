/*
 * Checks the low-poly mesh builder and the outline triangulation through geometric properties
 * rather than stored vertex lists. Each shape is added to an empty kit, finished into a mesh, then
 * tested for closed edges, a single connected part, outward faces and flat normals. Other tests
 * cover part colours, seeded lumps and the signed area of triangulated outlines.
 */
#include "platform/geometry/LowPolyMesh.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MeshChecks.h"

using namespace platform;

namespace {

struct PartCase {
    const char* name;
    std::function<void(LowPolyMesh&)> add;
    /// A point inside the part: every face looks away from it.
    Vector3 inside;
    int triangles;
    /// The solid's exact volume, or 0 where only its sign is checked.
    double volume;
};

class LowPolyParts : public testing::TestWithParam<PartCase> {};

TEST_P(LowPolyParts, AreClosedSolidsWhoseFlatFacesLookOutward) {
    const PartCase& c = GetParam();
    LowPolyMesh kit;
    c.add(kit);
    // Counted before Finish, which empties the kit.
    EXPECT_EQ(kit.triangleCount(), c.triangles);
    const MeshPtr mesh = kit.Finish(c.name);
    EXPECT_TRUE(kit.empty()) << "a finished kit starts again";
    // Fatal on a mismatch, because the loop below reads the indices in threes.
    ASSERT_EQ(mesh->triangles().size(), static_cast<size_t>(c.triangles) * 3);
    EXPECT_EQ(UnmatchedEdges(*mesh), 0) << "a hole or a face turned the wrong way";
    const std::vector<double> volumes = PartVolumes(*mesh);
    ASSERT_EQ(volumes.size(), 1u);
    if (c.volume > 0.0) {
        EXPECT_NEAR(volumes[0], c.volume, 1e-3);
    } else {
        EXPECT_GT(volumes[0], 0.0);
    }
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
        const Vector3 face = Vector3::Cross(b - a, d - a).normalized();
        // The vector from the inside point to the triangle's centre must lean the same way as the
        // face normal. This catches a single reversed face that a positive total volume could
        // hide.
        EXPECT_GT(Vector3::Dot(face, (a + b + d) * (1.0f / 3.0f) - c.inside), 0.0f) << "triangle " << i / 3 << " faces inwards";
        for (int k = 0; k < 3; ++k) {
            // A dot product above 0.9999 keeps each corner normal within about 0.8 degrees of the
            // face, so normals smoothed across an edge fail.
            EXPECT_GT(Vector3::Dot(face, mesh->normals()[t[i + k]]), 0.9999f) << "flat normal of triangle " << i / 3;
        }
    }
}

// AddBox takes full sizes (2 · 3 · 4 = 24) but AddTurnedBox takes half sizes (1 · 2 · 4 = 8). The
// 12-sided prism of radius 1 has an end area of 12 / 2 · sin 30° = 3, times length 2 gives 6.
INSTANTIATE_TEST_SUITE_P(
    Shapes, LowPolyParts,
    testing::Values(
        PartCase{"Box", [](LowPolyMesh& m) { m.AddBox({1, 2, 3}, {2, 3, 4}, Color::white()); }, {1, 2, 3}, 12, 24.0},
        PartCase{"TurnedBox", [](LowPolyMesh& m) { m.AddTurnedBox({1, 2, 3}, {0.5f, 1, 2}, 30.0f, Color::white()); }, {1, 2, 3}, 12, 8.0},
        PartCase{"BlockBox", [](LowPolyMesh& m) { m.AddBlock({{1, 0.5f, 3}, {2, 0, 4}, {1, 3.5f, 3}, {2, 0, 4}}, Color::white()); }, {1, 2, 3}, 12, 24.0},
        PartCase{"Wedge", [](LowPolyMesh& m) { m.AddBlock({{0, 0, 0}, {2, 0, 2}, {0, 1, 0.5f}, {1, 0, 1}}, Color::white()); }, {0, 0.5f, 0.25f}, 12, 0.0},
        PartCase{"PrismX", [](LowPolyMesh& m) { m.AddPrismX({0, 1, 0}, 1.0f, 2.0f, 12, Color::white()); }, {0, 1, 0}, 44, 6.0},
        PartCase{"Column", [](LowPolyMesh& m) { m.AddColumn({0, 0, 0}, 1.0f, 0.6f, 2.0f, 6, 10.0f, Color::white()); }, {0, 1, 0}, 24, 0.0},
        PartCase{"Cone", [](LowPolyMesh& m) { m.AddColumn({5, 0, 5}, 1.5f, 0.0f, 3.0f, 7, 0.0f, Color::white()); }, {5, 0.8f, 5}, 14, 0.0},
        PartCase{"Lump", [](LowPolyMesh& m) { m.AddLump({0, 3, 0}, {2, 1, 1.5f}, 0.2f, 7u, Color::white()); }, {0, 3, 0}, 20, 0.0},
        PartCase{"Dome", [](LowPolyMesh& m) { m.AddDome({0, 0, 0}, 1.0f, 3, 8, Color::white()); }, {0, 0.3f, 0}, 46, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LowPolyMesh, KeepsEachPartsColourOnItsCorners) {
    LowPolyMesh kit;
    kit.AddTurnedBox({0, 0, 0}, {1, 1, 1}, 0.0f, Color::red());
    kit.AddColumn({5, 0, 0}, 1, 0, 1, 5, 0.0f, Color::green());
    kit.AddBox({-5, 0, 0}, {1, 1, 1}, Color::blue());
    const MeshPtr mesh = kit.Finish("three parts");
    ASSERT_EQ(mesh->colors().size(), mesh->vertices().size());
    for (size_t i = 0; i < mesh->vertices().size(); ++i) {
        const float x = mesh->vertices()[i].x;
        // The parts sit apart along x, so position alone tells them apart: the blue box lies
        // around −5, the red one spans −1 to 1 and the green cone 4 to 6.
        EXPECT_EQ(mesh->colors()[i], x < -3.0f ? Color::blue() : x < 3.0f ? Color::red() : Color::green()) << "corner " << i;
    }
}

TEST(LowPolyMesh, TheSameSeedGivesTheSameLump) {
    LowPolyMesh a, b, c;
    a.AddLump({0, 0, 0}, {1, 1, 1}, 0.3f, 11u, Color::white());
    b.AddLump({0, 0, 0}, {1, 1, 1}, 0.3f, 11u, Color::white());
    c.AddLump({0, 0, 0}, {1, 1, 1}, 0.3f, 12u, Color::white());
    // Kept in a variable because it is compared twice, and a second Finish would start from an
    // emptied kit.
    const MeshPtr first = a.Finish("a");
    EXPECT_EQ(first->vertices(), b.Finish("b")->vertices());
    EXPECT_NE(first->vertices(), c.Finish("c")->vertices());
}

struct OutlineCase {
    const char* name;
    std::vector<Vector2> outline;
    // Signed: positive for a counter-clockwise outline, negative for a clockwise one.
    float area;
};

class Triangulation : public testing::TestWithParam<OutlineCase> {};

TEST_P(Triangulation, CoversTheOutlineWithNMinusTwoTrianglesRunningItsWay) {
    const std::vector<Vector2>& outline = GetParam().outline;
    const std::vector<int> triangles = TriangulateOutline(outline);
    // An outline of n points needs n − 2 triangles, so a square gives 2 triangles and 6 indices.
    // The subtraction is unsigned, so an outline must have at least two points.
    ASSERT_EQ(3 * (outline.size() - 2), triangles.size());
    float area = 0.0f;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        const Vector2 a = outline[triangles[t]], b = outline[triangles[t + 1]], c = outline[triangles[t + 2]];
        // Half the cross product of two edges is the triangle's signed area, so a triangle wound
        // against the outline subtracts from the sum.
        area += 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    EXPECT_NEAR(GetParam().area, area, 1e-4f);
}

// The notched outline is a 3 by 2 rectangle less a 1 by 1 notch, 6 − 1 = 5. The arrow is a
// triangle of area 2 less a dent of 0.5, which leaves 1.5.
INSTANTIATE_TEST_SUITE_P(
    Outlines, Triangulation,
    testing::Values(OutlineCase{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f},
                    OutlineCase{"square_clockwise", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, -1.0f},
                    // A U shape: its notch must stay uncovered.
                    OutlineCase{"notched", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 5.0f},
                    OutlineCase{"arrow", {{0, 0}, {2, 1}, {0, 2}, {0.5f, 1}}, 1.5f}),
    [](const testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.name); });

}  // namespace
