/*
 * Follows point lights from the whole scene down to a single draw: a mesh is cut into tiles with
 * bounds of their own, a light is tested against a box, and a set picks the lights that reach a
 * box. Tiles are consecutive runs of the mesh's index list, so the first test walks them in order
 * and adds up their lengths. A Selection holds indices into its PointLightSet and not lights, so
 * it has to be read back through the set that made it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/geometry/MeshPrimitives.h"
#include "platform/render/MeshTiles.h"
#include "platform/render/PointLights.h"

namespace platform {
namespace {

// The level ground: 96 cells a side, so every tile is one whole patch of 16 × 16 cells. A plane
// of another count is cut just as completely, with a few tiles across two patches.
TEST(MeshTiles, TheGroundIsCutInOrderIntoPatchesThatHoldTheirTriangles) {
    // 96 is 6 × 16, so the patches come out even; 90 leaves a strip 10 cells wide on two sides.
    for (const int cells : {96, 90}) {
        SCOPED_TRACE(testing::Message() << cells << " cells");
        const MeshPtr ground = MeshPrimitives::Plane(static_cast<float>(cells), cells, cells);  // 1 m cells
        const std::vector<MeshTile> tiles = SplitIntoTiles(*ground);
        const int triangles = cells * cells * 2;
        // Rounded up, so a last tile that is not full still counts. With the 512 triangles of a 16
        // × 16 patch to a tile, 96 cells give 18432 / 512 = 36 tiles, and 90 cells give 16200 /
        // 512, rounded up to 32.
        ASSERT_EQ(tiles.size(), static_cast<size_t>((triangles + kTrianglesPerTile - 1) / kTrianglesPerTile));
        int next = 0;
        int patches = 0;
        for (const MeshTile& tile : tiles) {
            // A tile starts where the one before it ended, so there is no gap or overlap; the
            // total after the loop then shows that no index was left out.
            EXPECT_EQ(tile.firstIndex, next);
            next += tile.indexCount;
            for (int i = tile.firstIndex; i < tile.firstIndex + tile.indexCount; ++i) {
                const Vector3 p = ground->vertices()[static_cast<size_t>(ground->triangles()[static_cast<size_t>(i)])];
                // Bounds keeps a centre and half size, so its corners may round off by a hair.
                ASSERT_TRUE(Bounds(tile.bounds.center, tile.bounds.size() + Vector3{1e-4f, 1e-4f, 1e-4f}).Contains(p)) << "index " << i;
            }
            patches += tile.bounds.size().x <= 16.001f && tile.bounds.size().z <= 16.001f ? 1 : 0;
        }
        EXPECT_EQ(next, triangles * 3);
        if (cells == 96) {
            EXPECT_EQ(patches, 36) << "every tile a 16 m patch";
        } else {
            // 90 / 16 gives 5 whole patches in a row, and a sixth only 10 cells wide.
            EXPECT_GE(patches, 5) << "the first row of patches lies whole in its tiles";
        }
    }
}

TEST(MeshTiles, ASmallMeshIsOneTileAndAnEmptyOneNone) {
    const MeshPtr cube = MeshPrimitives::Cube();
    const std::vector<MeshTile> tiles = SplitIntoTiles(*cube);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0].indexCount, static_cast<int>(cube->triangles().size()));
    EXPECT_EQ(tiles[0].bounds, cube->bounds());
    EXPECT_TRUE(SplitIntoTiles(Mesh("empty")).empty());
}

struct ReachCase {
    const char* what;
    Vector3 light;
    float range;
    bool reaches;
};

class PointLightReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(PointLightReach, OnlyWithinItsRangeOfTheBox) {
    const Bounds box({0, 0, 0}, {2, 2, 2});  // from -1 to 1
    const ReachCase& c = GetParam();
    // The distance runs to the nearest point of the box, not to its centre. A light at x = 3 is 2
    // from the face, so a range of 2.5 reaches and 1.9 does not. From (2, 2, 2) the corner is √3 ≈
    // 1.73 away: 1.8 reaches and 1.6 does not, although each axis alone is only 1 off.
    EXPECT_EQ(Reaches({c.light, c.range, Color::white()}, box), c.reaches) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, PointLightReach,
                         ::testing::Values(ReachCase{"inside", {0.5f, 0, 0}, 0.1f, true},
                                           ReachCase{"beside a face, in range", {3, 0, 0}, 2.5f, true},
                                           ReachCase{"beside a face, short", {3, 0, 0}, 1.9f, false},
                                           ReachCase{"off a corner, in range", {2, 2, 2}, 1.8f, true},
                                           ReachCase{"off a corner, short", {2, 2, 2}, 1.6f, false},
                                           ReachCase{"far away", {0, 0, 100}, 4.0f, false}));

TEST(PointLightSet, DropsDarkLightsAndGivesEachDrawTheReachingOnesInOrder) {
    PointLightSet lights;
    // Left out by Add, so the indices count the kept lights only: red 0, white 1, blue 2.
    lights.Add({{0, 0, 0}, 4, Color::black()});  // a brake light while not braking
    lights.Add({{0, 0, 0}, 4, Color::red()});
    lights.Add({{50, 0, 0}, 4, Color::white()});
    lights.Add({{2, 0, 0}, 4, Color::blue()});
    ASSERT_EQ(lights.count(), 3);
    // The box ends at 0.5 on each axis: red lies inside it, blue is 1.5 from its face and within
    // range 4, white is 49.5 away.
    const PointLightSet::Selection near = lights.Reaching(Bounds({0, 0, 0}, {1, 1, 1}));
    ASSERT_EQ(near.count, 2);
    EXPECT_EQ(lights[near.which[0]].color, Color::red());
    EXPECT_EQ(lights[near.which[1]].color, Color::blue());
    EXPECT_EQ(lights.Reaching(Bounds({0, 0, 200}, {1, 1, 1})).count, 0);
    EXPECT_FALSE(near == lights.Reaching(Bounds({50, 0, 0}, {1, 1, 1})));
}

TEST(PointLightSet, ADrawGetsNoMoreThanTheShaderTakes) {
    PointLightSet lights;
    // The lights stand from x = 0 to 1.1, all within range of the box, so only the cap can shorten
    // the selection. That needs kMaxPerDraw to be no more than 12.
    for (int i = 0; i < 12; ++i) lights.Add({{static_cast<float>(i) * 0.1f, 0, 0}, 4, Color::white()});
    const PointLightSet::Selection all = lights.Reaching(Bounds({0, 0, 0}, {1, 1, 1}));
    ASSERT_EQ(all.count, PointLightSet::kMaxPerDraw);
    for (int i = 0; i < all.count; ++i) EXPECT_EQ(all.which[static_cast<size_t>(i)], i) << "the first ones, in order";
}

}  // namespace
}  // namespace platform
