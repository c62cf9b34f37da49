#include "platform/render/DrawOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

std::vector<int> Indices(const std::vector<OrderedDraw>& draws) {
    std::vector<int> out;
    for (const OrderedDraw& draw : draws) out.push_back(draw.index);
    return out;
}

// A driver's view: the eye 2 m up at the origin, looking along +z.
std::vector<OrderedDraw> RoadsideDraws() {
    return {
        {.index = 0, .bounds = Bounds({0, 0, 500}, {3000, 6, 3000})},         // the ground and its hills
        {.index = 1, .bounds = Bounds({30, 4, 60}, {10, 8, 10})},            // a tree stretch 55 m off
        {.index = 2, .bounds = Bounds({0, 1, 300}, {12, 6, 1000})},           // the road with its banks
        {.index = 3, .bounds = Bounds({0, 1, 6}, {2, 1.5f, 4})},              // the car ahead
        {.index = 4, .bounds = Bounds({30, 4, 60}, {10, 8, 10})},            // a twin of the tree stretch
        {.index = 5, .bounds = Bounds({0, 30, 2000}, {200, 60, 200})},        // a far hill
    };
}

TEST(DrawOrder, SolidDrawsGoNearestFirstAndOfThoseAroundTheEyeTheSmallerFirst) {
    std::vector<OrderedDraw> draws = RoadsideDraws();
    // The eye is inside the ground's and the road's boxes, so both come before the car, the road
    // (the smaller) first; equal boxes keep their order.
    SortNearestFirst(draws, {0, 2, 0});
    EXPECT_EQ(Indices(draws), (std::vector<int>{2, 0, 3, 1, 4, 5}));
    EXPECT_EQ(draws[0].key, 0.0f);
}

TEST(DrawOrder, BlendedDrawsGoFarthestFirstByTheirMiddles) {
    std::vector<OrderedDraw> draws = RoadsideDraws();
    SortFarthestFirst(draws, {0, 2, 0});
    EXPECT_EQ(Indices(draws), (std::vector<int>{5, 0, 2, 1, 4, 3}));
}

TEST(DrawOrder, DistanceToABoxIsZeroInsideAndToItsNearestFaceOrCornerOutside) {
    const Bounds box({0, 0, 0}, {2, 4, 6});  // ±1, ±2, ±3
    EXPECT_EQ(SqrDistanceToBox(box, {0.5f, -1.5f, 2.5f}), 0.0f);
    EXPECT_FLOAT_EQ(SqrDistanceToBox(box, {4, 0, 0}), 9.0f);
    EXPECT_FLOAT_EQ(SqrDistanceToBox(box, {0, 0, -5}), 4.0f);
    EXPECT_FLOAT_EQ(SqrDistanceToBox(box, {2, 3, 4}), 3.0f);
}

}  // namespace
}  // namespace platform
