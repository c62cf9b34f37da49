/*
 * Checks ray and point distances against a horizontal plane at height 2, with rays that hit, run
 * parallel or point away.
 */
#include <gtest/gtest.h>

#include "platform/math/Plane.h"

namespace platform {
namespace {

TEST(PlaneTest, RayEntersAtTheDistanceAlongItsDirection) {
    const Plane ground(Vector3::up(), {0, 2, 0});
    float enter = -1.0f;
    ASSERT_TRUE(ground.Raycast(Ray({0, 10, 0}, {0, -2, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 8.0f);
    // The direction is 5 long, so y falls by 0.8 per unit and the 8 units down take a distance of
    // 10.
    ASSERT_TRUE(ground.Raycast(Ray({0, 10, 0}, {3, -4, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 10.0f);
    EXPECT_EQ(Ray({0, 10, 0}, {3, -4, 0}).GetPoint(enter), (Vector3{6, 2, 0}));
}

TEST(PlaneTest, ParallelAndBehindRaysMiss) {
    // A normal of length 3 must be normalised, or the point distance below would be 15 instead of
    // 5.
    const Plane ground(Vector3::up() * 3.0f, {0, 2, 0});
    float enter = -1.0f;
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {1, 0, 0}), enter));
    // On a miss the output is still written: 0 for a parallel ray, and the negative distance for a
    // plane behind it.
    EXPECT_EQ(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {0, 1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, -8.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 7, 1}), 5.0f);
}

}  // namespace
}  // namespace platform
