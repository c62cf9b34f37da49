/*
 * Checks the cubic curve evaluation and the component-wise product against values worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include "splines/path/CurvatoVector3Extensions.h"

using platform::Vector3;

namespace {
// With p0 at the origin, its weight drops out of the sums below.
const Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 1}, p3{4, 0, 8};
}

// Parameters outside 0 to 1 give the end points exactly, so the curve is not extrapolated.
TEST(Bezier, ClampsTheParameterToTheEnds) {
    EXPECT_EQ(CurvatoVector3Extensions::Bezier(p0, p1, p2, p3, -0.5f), p0);
    EXPECT_EQ(CurvatoVector3Extensions::Bezier(p0, p1, p2, p3, 0.0f), p0);
    EXPECT_EQ(CurvatoVector3Extensions::Bezier(p0, p1, p2, p3, 1.0f), p3);
    EXPECT_EQ(CurvatoVector3Extensions::Bezier(p0, p1, p2, p3, 2.0f), p3);
}

TEST(Bezier, MidpointWeighsTheInnerPointsThreeTimes) {
    // (p0 + 3 p1 + 3 p2 + p3) / 8 = (16, 12, 11) / 8
    EXPECT_EQ(CurvatoVector3Extensions::Bezier(p0, p1, p2, p3, 0.5f), Vector3(2.0f, 1.5f, 1.375f));
}

TEST(Bezier, QuarterUsesTheCubicWeights) {
    // weights 27/64, 27/64, 9/64, 1/64
    const Vector3 value = CurvatoVector3Extensions::Bezier(p0, p1, p2, p3, 0.25f);
    // x takes 1, 3 and 4 from p1, p2 and p3: (27 + 27 + 4) / 64 = 0.90625.
    EXPECT_FLOAT_EQ(value.x, (27.0f * 1 + 9.0f * 3 + 4.0f) / 64.0f);
    EXPECT_FLOAT_EQ(value.y, (27.0f * 2 + 9.0f * 2) / 64.0f);
    EXPECT_FLOAT_EQ(value.z, (9.0f * 1 + 8.0f) / 64.0f);
}

TEST(Mul, IsComponentWise) {
    EXPECT_EQ(CurvatoVector3Extensions::Mul({1, -2, 3}, {4, 5, -0.5f}), Vector3(4, -10, -1.5f));
}
