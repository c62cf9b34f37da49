/*
 * Checks the choice between cheaper fog and fog worked out per pixel: LongestEdge measures a mesh,
 * and NeedsPixelFog compares such a length with the ramp from fogStart to fogEnd.
 */
#include "platform/render/FogDetail.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/geometry/MeshPrimitives.h"

namespace platform {
namespace {

TEST(FogDetail, TheLongestEdgeIsTheLongestOfAnyTriangle) {
    // A 10 m plane of 4 × 2 cells: 2.5 m by 5 m, so each cell's diagonal is the longest edge.
    EXPECT_NEAR(FogDetail::LongestEdge(*MeshPrimitives::Plane(10.0f, 4, 2)), std::sqrt(2.5f * 2.5f + 5.0f * 5.0f), 1e-4f);
    // A mesh without triangles has no edge to measure and gives exactly 0.
    EXPECT_EQ(FogDetail::LongestEdge(Mesh("empty")), 0.0f);
}

struct FogCase {
    const char* what;
    float edge, fogStart, fogEnd;
    bool perPixel;
};

class PixelFog : public ::testing::TestWithParam<FogCase> {};

TEST_P(PixelFog, OnlyForEdgesLongBesideTheRamp) {
    const FogCase& c = GetParam();
    EXPECT_EQ(FogDetail::NeedsPixelFog(c.edge, c.fogStart, c.fogEnd), c.perPixel) << c.what;
}

// The limit is a quarter of the ramp and is itself still allowed: from 100 to 300 it is 50, so 50
// passes and 50.5 does not. An empty or reversed ramp needs pixel fog whatever the edge. NaN must
// too, although every ordered comparison with it is false.
INSTANTIATE_TEST_SUITE_P(Table, PixelFog,
                         ::testing::Values(FogCase{"a ground cell under a long ramp", 45.0f, 45.0f, 240.0f, false},
                                           FogCase{"a quarter of the ramp exactly", 50.0f, 100.0f, 300.0f, false},
                                           FogCase{"just over a quarter", 50.5f, 100.0f, 300.0f, true},
                                           FogCase{"a river box 2 km long", 2000.0f, 80.0f, 380.0f, true},
                                           FogCase{"a wall of fog: no ramp to blend", 0.1f, 80.0f, 80.0f, true},
                                           FogCase{"an end before the start", 1.0f, 80.0f, 20.0f, true},
                                           FogCase{"a broken mesh", std::numeric_limits<float>::quiet_NaN(), 0.0f, 100.0f, true}));

}  // namespace
}  // namespace platform
