/*
 * Checks the scalar helpers of Mathf against values worked out by hand. Most of the tests are
 * tables of cases; the damping tests also run many frames in a row, feeding each result and
 * velocity back in, to show that the motion settles without passing its target. Angles are in
 * degrees.
 */
#include <gtest/gtest.h>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

// One call with its inputs, the position it must return and the velocity it must leave behind.
struct SmoothDampCase {
    float current;
    float target;
    float velocity;
    float smoothTime;
    float deltaTime;
    float expectedOutput;
    float expectedVelocity;
};

class SmoothDampTest : public ::testing::TestWithParam<SmoothDampCase> {};

// Expected values worked out from x = ω·dt, k = 1/(1 + x + 0.48x² + 0.235x³) with ω = 2/max(0.0001, t).
TEST_P(SmoothDampTest, FollowsTheFormula) {
    const SmoothDampCase& c = GetParam();
    // SmoothDamp updates the velocity in place, so it gets a copy that can change while the case
    // stays const.
    float velocity = c.velocity;
    const float output = Mathf::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.deltaTime);
    EXPECT_NEAR(output, c.expectedOutput, 1e-4f);
    EXPECT_NEAR(velocity, c.expectedVelocity, 1e-4f);
}

// In the first case x = (2 / 0.3) / 60 = 0.1111 and k = 0.895. Starting at rest, the distance left
// is 10 * (1 + x) * k = 9.944, which puts the output at 0.0559.
INSTANTIATE_TEST_SUITE_P(Cases, SmoothDampTest,
                         ::testing::Values(SmoothDampCase{0, 10, 0, 0.3f, 1.0f / 60.0f, 0.0559201f, 6.629387f},
                                           SmoothDampCase{0, 10, 2, 0.3f, 1.0f / 60.0f, 0.08575234f, 8.220439f},
                                           SmoothDampCase{5, -3, -1, 0.5f, 0.02f, 4.957959f, -3.212726f},
                                           SmoothDampCase{10, -10, 0, 0.3f, 1.0f / 60.0f, 9.88816f, -13.25877f},
                                           // A zero smoothing time is raised to 0.0001.
                                           SmoothDampCase{1, 1.5f, 0, 0.0f, 0.1f, 1.499999f, 0.01062743f},
                                           // Overshoot: the step would pass the target, so it lands on it.
                                           SmoothDampCase{9.99f, 10, 50, 0.3f, 1.0f / 60.0f, 10, 0},
                                           SmoothDampCase{0.01f, 0, -50, 0.3f, 1.0f / 60.0f, 0, 0},
                                           // At the target already: stays, velocity cleared.
                                           SmoothDampCase{4, 4, 0, 0.3f, 1.0f / 60.0f, 4, 0}));

TEST(SmoothDampTest, ConvergesWithoutPassingTheTarget) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        // The velocity carries over from frame to frame; resetting it would start the motion anew
        // each time. 600 frames are 10 s, many times the smoothing time of 0.3 s.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f) << "frame " << frame;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(SmoothDampAngleTest, WrapsUpThrough360) {
    float velocity = 0.0f;
    const float first = Mathf::SmoothDampAngle(350, 10, velocity, 0.3f, 1.0f / 60.0f);
    // Same as damping towards 370: upwards, not down through 180.
    EXPECT_NEAR(first, 350.1118f, 1e-3f);
    // The distance to cover is 20, as in the table's case from 10 to -10, so the speed is the same
    // with the opposite sign.
    EXPECT_NEAR(velocity, 13.25877f, 1e-3f);
    float value = first;
    for (int frame = 0; frame < 600; ++frame) {
        const float next = Mathf::SmoothDampAngle(value, 10, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_GE(next, value) << "frame " << frame;
        value = next;
    }
    // The result is not wrapped back into 0 to 360: it settles at 370, which is the same direction
    // as 10.
    EXPECT_NEAR(value, 370.0f, 1e-2f);
}

// The short way from 10 to 350 is -20, so the target becomes -10 and the first step matches the
// table's case from 10 to -10.
TEST(SmoothDampAngleTest, WrapsDownThroughZero) {
    float velocity = 0.0f;
    const float first = Mathf::SmoothDampAngle(10, 350, velocity, 0.3f, 1.0f / 60.0f);
    EXPECT_LT(first, 10.0f);
    EXPECT_NEAR(first, 9.88816f, 1e-3f);
    EXPECT_LT(velocity, 0.0f);
}

// The target 0 counts as 360 here, only 0.1 away. A speed of 100 would pass it within the frame,
// so the result lands on 360 and the velocity is cleared.
TEST(SmoothDampAngleTest, OvershootLandsOnTheEquivalentTarget) {
    float velocity = 100.0f;
    EXPECT_NEAR(Mathf::SmoothDampAngle(359.9f, 0.0f, velocity, 0.3f, 1.0f / 60.0f), 360.0f, 1e-4f);
    EXPECT_EQ(velocity, 0.0f);
}

// For MoveTowards a is the current value, b the target and c the largest step allowed.
struct ThreeFloats {
    float a, b, c, expected;
};

class MoveTowardsTest : public ::testing::TestWithParam<ThreeFloats> {};
TEST_P(MoveTowardsTest, StepsWithoutPassing) {
    const ThreeFloats& c = GetParam();
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.a, c.b, c.c), c.expected);
}
// A step of 20 over a distance of 10 stops at the target, and so does a step that matches the
// distance exactly, as from 7 to 7.5.
INSTANTIATE_TEST_SUITE_P(Cases, MoveTowardsTest,
                         ::testing::Values(ThreeFloats{0, 10, 3, 3}, ThreeFloats{0, 10, 20, 10}, ThreeFloats{5, 0, 2, 3},
                                           ThreeFloats{0, -10, 3, -3}, ThreeFloats{2, 2, 1, 2},
                                           ThreeFloats{7, 7.5f, 0.5f, 7.5f}));

struct TwoFloats {
    float a, b, expected;
};

class DeltaAngleTest : public ::testing::TestWithParam<TwoFloats> {};
TEST_P(DeltaAngleTest, ShortestSignedDifference) {
    const TwoFloats& c = GetParam();
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.expected);
}
// Results lie above -180 and go up to 180, so a half turn is positive in either direction. From
// 100 to -100 the plain difference is -200, and adding 360 gives 160.
INSTANTIATE_TEST_SUITE_P(Cases, DeltaAngleTest,
                         ::testing::Values(TwoFloats{10, 350, -20}, TwoFloats{350, 10, 20}, TwoFloats{0, 180, 180},
                                           TwoFloats{0, -180, 180}, TwoFloats{0, 540, 180}, TwoFloats{30, 30, 0},
                                           TwoFloats{0, 190, -170}, TwoFloats{720, 10, 10}, TwoFloats{-90, 90, 180},
                                           TwoFloats{100, -100, 160}));

class Clamp01Test : public ::testing::TestWithParam<std::pair<float, float>> {};
TEST_P(Clamp01Test, StaysInTheUnitInterval) { EXPECT_EQ(Mathf::Clamp01(GetParam().first), GetParam().second); }
// The infinities must end at the limits like other values outside the interval.
INSTANTIATE_TEST_SUITE_P(Cases, Clamp01Test,
                         ::testing::Values(std::pair{-0.5f, 0.0f}, std::pair{0.0f, 0.0f}, std::pair{0.3f, 0.3f},
                                           std::pair{1.0f, 1.0f}, std::pair{1.2f, 1.0f},
                                           std::pair{-Mathf::Infinity, 0.0f}, std::pair{Mathf::Infinity, 1.0f}));

// Negative input wraps upwards, -30 + 360 = 330, where fmod would keep the sign. A whole multiple
// of the length gives 0, not the length.
TEST(RepeatTest, WrapsIntoTheLength) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-30, 360), 330);
    EXPECT_FLOAT_EQ(Mathf::Repeat(720, 360), 0);
}

}  // namespace
}  // namespace platform
