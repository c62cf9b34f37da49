/*
 * Checks Vector3 normalising, projection, component-wise scaling and spherical blending against
 * hand-worked values. Tables cover the ordinary cases together with the degenerate ones, such as
 * zero or nearly zero vectors, where a plain division would give NaN or a meaningless direction.
 * Separate tests pin exact zeros and the half turn, whose path has no single right answer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Vector3.h"
#include "tests/support/MathExpectations.h"

namespace platform {
namespace {

struct NormalizeCase {
    Vector3 input;
    Vector3 expected;
};

class NormalizeTest : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeTest, MatchesHandValue) {
    const NormalizeCase& c = GetParam();
    ExpectNear(Vector3::Normalize(c.input), c.expected);
    ExpectNear(c.input.normalized(), c.expected);
    // The in-place form changes its object and the case is const, so it works on a copy. All three
    // forms must agree.
    Vector3 inPlace = c.input;
    inPlace.Normalize();
    ExpectNear(inPlace, c.expected);
}

// The cut lies near a length of 1e-5. (6e-6, 8e-6, 1e-6) has length 1.005e-5 and is normalised
// although each component is below the cut, while (6e-6, 7e-6, 0), at about 9.2e-6, becomes zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeTest,
    ::testing::Values(NormalizeCase{{3, 4, 0}, {0.6f, 0.8f, 0}}, NormalizeCase{{0, -2, 0}, {0, -1, 0}},
                      // The threshold is on the whole length, not on any one component.
                      NormalizeCase{{6e-6f, 8e-6f, 1e-6f}, {0.5970223f, 0.7960298f, 0.0995037f}},
                      NormalizeCase{{1.1e-5f, 0, 0}, {1, 0, 0}},
                      NormalizeCase{{0.9e-5f, 0, 0}, {0, 0, 0}},
                      NormalizeCase{{6e-6f, 7e-6f, 0}, {0, 0, 0}}, NormalizeCase{{0, 0, 0}, {0, 0, 0}}));

TEST(NormalizeTest, BelowThresholdIsExactlyZero) {
    EXPECT_EQ(Vector3::Normalize({0.9e-5f, 0, 0}), Vector3::zero());
}

struct ProjectCase {
    Vector3 v;
    Vector3 d;
    Vector3 expected;
};

class ProjectTest : public ::testing::TestWithParam<ProjectCase> {};

TEST_P(ProjectTest, MatchesHandValue) {
    const ProjectCase& c = GetParam();
    ExpectNear(Vector3::Project(c.v, c.d), c.expected);
}

// The result is d scaled by v·d / d·d: for (1, 2, 3) on (0, 0, 2) that is 6 / 4 = 1.5, giving (0,
// 0, 3). With d = (1e-20, 0, 0), d·d is about 1e-40, and dividing by it would give roughly (1, 0,
// 0) instead of the expected zero.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectTest,
                         ::testing::Values(ProjectCase{{1, 2, 3}, {0, 0, 2}, {0, 0, 3}},
                                           ProjectCase{{2, 0, 5}, {1, 1, 0}, {1, 1, 0}},
                                           ProjectCase{{1, 2, 3}, {0, -1, 0}, {0, 2, 0}},
                                           ProjectCase{{1, 2, 3}, {0, 0, 0}, {0, 0, 0}},
                                           // d·d below the smallest positive float counts as zero.
                                           ProjectCase{{1, 2, 3}, {1e-20f, 0, 0}, {0, 0, 0}}));

TEST(ProjectTest, ZeroDirectionGivesNoNaN) {
    const Vector3 projected = Vector3::Project({5, -7, 9}, Vector3::zero());
    EXPECT_TRUE(IsFinite(projected));
    EXPECT_EQ(projected, Vector3::zero());
}

TEST(ScaleTest, IsComponentWise) {
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, -5, 0.5f}), Vector3(4, -10, 1.5f));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, Vector3::zero()), Vector3::zero());
}

struct SlerpCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    Vector3 a;
    Vector3 b;
    float s;
    Vector3 expected;
};

void PrintTo(const SlerpCase& c, std::ostream* os) { *os << c.name; }

class VectorSlerpTest : public ::testing::TestWithParam<SlerpCase> {};

TEST_P(VectorSlerpTest, MatchesHandValue) {
    const SlerpCase& c = GetParam();
    ExpectNear(Vector3::Slerp(c.a, c.b, c.s), c.expected);
}

// Direction and length blend separately. From (2, 0, 0) to (0, 0, 4) halfway, the direction is at
// 45 degrees and the length is 3, so x and z are 3 · 0.70711 = 2.12132. A zero end has no
// direction, so that blend is a straight line.
INSTANTIATE_TEST_SUITE_P(
    Cases, VectorSlerpTest,
    ::testing::Values(SlerpCase{"quarter_turn_halfway", {1, 0, 0}, {0, 0, 1}, 0.5f, {0.7071068f, 0, 0.7071068f}},
                      SlerpCase{"third_of_a_quarter_turn", {1, 0, 0}, {0, 1, 0}, 1.0f / 3.0f, {0.8660254f, 0.5f, 0}},
                      SlerpCase{"length_blends_linearly", {2, 0, 0}, {0, 0, 4}, 0.5f, {2.1213203f, 0, 2.1213203f}},
                      SlerpCase{"start", {2, 0, 0}, {0, 0, 4}, 0.0f, {2, 0, 0}},
                      SlerpCase{"end", {2, 0, 0}, {0, 0, 4}, 1.0f, {0, 0, 4}},
                      SlerpCase{"s_above_one_clamps", {2, 0, 0}, {0, 0, 4}, 1.5f, {0, 0, 4}},
                      SlerpCase{"s_below_zero_clamps", {2, 0, 0}, {0, 0, 4}, -1.0f, {2, 0, 0}},
                      SlerpCase{"same_direction", {1, 1, 0}, {3, 3, 0}, 0.5f, {2, 2, 0}},
                      SlerpCase{"zero_start_blends_straight", {0, 0, 0}, {0, 0, 2}, 0.5f, {0, 0, 1}},
                      SlerpCase{"both_zero", {0, 0, 0}, {0, 0, 0}, 0.5f, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<SlerpCase>& info) { return std::string(info.param.name); });

TEST(VectorSlerpTest, OppositeDirectionsTurnThroughAPerpendicular) {
    // Opposite vectors fix no plane to turn in, and the sine of 180 degrees is zero, so the usual
    // sine weights would divide by zero. The checks therefore accept any perpendicular direction.
    const Vector3 cases[][2] = {{{1, 0, 0}, {-3, 0, 0}}, {{0, 1, 0}, {0, -1, 0}}, {{0, 0, 2}, {0, 0, -2}}};
    for (const auto& pair : cases) {
        const Vector3 half = Vector3::Slerp(pair[0], pair[1], 0.5f);
        ASSERT_TRUE(IsFinite(half));
        // Halfway round a half turn the direction is perpendicular to both ends.
        EXPECT_NEAR(Vector3::Dot(Vector3::Normalize(half), Vector3::Normalize(pair[0])), 0.0f, 1e-4f);
        // The length still blends linearly: from 1 to 3 it is 2 halfway.
        EXPECT_NEAR(half.magnitude(), (pair[0].magnitude() + pair[1].magnitude()) * 0.5f, 1e-4f);
        ExpectNear(Vector3::Slerp(pair[0], pair[1], 1.0f), pair[1], 1e-4f);
    }
}

}  // namespace
}  // namespace platform
