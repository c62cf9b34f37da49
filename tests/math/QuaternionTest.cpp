/*
 * Checks quaternion products, angle-axis and Euler construction, inverses, look rotations and
 * blends, mostly against hand-worked values. Components run x, y, z, w, angles are in degrees, and
 * the frame is left-handed with y up and z forward. Tables of cases feed the parameterised
 * fixtures; single properties stand as plain tests. Results that must come out exactly are
 * compared for equality, the others within a tolerance.
 */
#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "tests/support/MathExpectations.h"

namespace platform {
namespace {

// Both the sine and the cosine of 45 degrees, so it fills the axis part and w of a 90-degree turn.
constexpr float kHalfSqrt2 = 0.70710678f;

TEST(QuaternionProductTest, IsTheHamiltonProduct) {
    const Quaternion p{1, 2, 3, 4};
    const Quaternion q{5, 6, 7, 8};
    // w is 4·8 − (1·5 + 2·6 + 3·7) = −6 and x is 4·5 + 1·8 + (2·7 − 3·6) = 24. Swapping the
    // factors flips only the cross-product term, so x becomes 28 + 4 = 32 while w stays.
    EXPECT_EQ(p * q, Quaternion(24, 48, 48, -6));
    // Not commutative: the order of the factors is the order of the turns.
    EXPECT_EQ(q * p, Quaternion(32, 32, 56, -6));
    EXPECT_EQ(p * Quaternion::identity(), p);
    EXPECT_EQ(Quaternion::identity() * p, p);
}

TEST(QuaternionProductTest, RotatesByTheRightFactorFirst) {
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
    const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right());
    // Pitch turns forward to down, then yaw leaves down alone.
    ExpectNear((yaw * pitch) * Vector3::forward(), Vector3::down());
    // Yaw turns forward to right, then pitch leaves right alone.
    ExpectNear((pitch * yaw) * Vector3::forward(), Vector3::right());
}

struct RotateCase {
    const char* name;
    float degrees;
    Vector3 axis;
    Vector3 input;
    Vector3 expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the case by name
// instead of as raw bytes. The name is not part of the test's own name, so it may hold spaces.
void PrintTo(const RotateCase& c, std::ostream* os) { *os << c.name; }

class RotateTest : public ::testing::TestWithParam<RotateCase> {};

TEST_P(RotateTest, TurnsLeftHanded) {
    const RotateCase& c = GetParam();
    ExpectNear(Quaternion::AngleAxis(c.degrees, c.axis) * c.input, c.expected);
}

// The unnormalised axis must not scale the result: an input of length 2 keeps that length. The
// third turn about (1, 1, 1) cycles the axes, taking x to y.
INSTANTIATE_TEST_SUITE_P(
    Cases, RotateTest,
    ::testing::Values(RotateCase{"yaw 90 turns forward to right", 90, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
                      RotateCase{"pitch 90 turns forward to down", 90, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
                      RotateCase{"roll 90 turns up to left", 90, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
                      RotateCase{"unnormalised axis", 90, {0, 5, 0}, {0, 0, 2}, {2, 0, 0}},
                      RotateCase{"negative angle", -90, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}},
                      RotateCase{"half turn", 180, {0, 1, 0}, {1, 2, 3}, {-1, 2, -3}},
                      RotateCase{"zero axis is identity", 90, {0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
                      RotateCase{"a third turn about the diagonal", 120, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}}));

TEST(AngleAxisTest, ComponentsAreHalfAngleSineAndCosine) {
    ExpectNear(Quaternion::AngleAxis(60, Vector3::forward()), {0, 0, 0.5f, 0.8660254f});
    ExpectNear(Quaternion::AngleAxis(90, {0, 3, 0}), {0, kHalfSqrt2, 0, kHalfSqrt2});
    // A zero axis has no direction to normalise, so the result must be exactly the identity rather
    // than NaN.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

TEST(InverseTest, UndoesTheRotation) {
    // A 120-degree turn about (1, 1, 1), of unit length since 4 · 0.25 = 1, so its inverse just
    // negates x, y and z. Halves are exact in binary, which allows the exact comparison.
    const Quaternion q = Quaternion{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(Quaternion::Inverse(q), Quaternion(-0.5f, -0.5f, -0.5f, 0.5f));
    ExpectNear(q * Quaternion::Inverse(q), Quaternion::identity());
    const Quaternion r = Quaternion::Euler(20, -70, 35);
    const Vector3 v{1, -2, 0.5f};
    ExpectNear(Quaternion::Inverse(r) * (r * v), v);
}

TEST(EulerTest, AppliesZThenXThenY) {
    // Roll turns up to left, then yaw 90 turns left to forward. Any other order gives another answer.
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::up(), Vector3::forward());
    // Pitch turns forward to down; yaw keeps it there.
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::forward(), Vector3::down());
    ExpectSameRotation(Quaternion::Euler(10, 20, 30), Quaternion::AngleAxis(20, Vector3::up()) *
                                                          Quaternion::AngleAxis(10, Vector3::right()) *
                                                          Quaternion::AngleAxis(30, Vector3::forward()));
    ExpectSameRotation(Quaternion::Euler(Vector3{0, 90, 0}), {0, kHalfSqrt2, 0, kHalfSqrt2});
}

struct EulerCase {
    Vector3 applied;
    // Differs from the applied angles where those lie outside the range: −10 reads back as 350 and
    // 450 as 90.
    Vector3 readBack;
};

class EulerAnglesTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerAnglesTest, ReadsBackInZeroTo360) {
    const EulerCase& c = GetParam();
    const Vector3 angles = Quaternion::Euler(c.applied).eulerAngles();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(angles[i], 0.0f) << "axis " << i;
        // The bound is strict. Adding 360 to a yaw of −0.00001 rounds to exactly 360, because
        // floats there are about 0.00003 apart, and that must read as 0.
        EXPECT_LT(angles[i], 360.0f) << "axis " << i;
    }
    ExpectNear(angles, c.readBack, 2e-3f);
    // Whatever the angles read, applying them again gives the same rotation.
    ExpectSameRotation(Quaternion::Euler(angles), Quaternion::Euler(c.applied), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, EulerAnglesTest,
                         ::testing::Values(EulerCase{{10, 20, 30}, {10, 20, 30}},
                                           EulerCase{{-10, -20, -30}, {350, 340, 330}},
                                           EulerCase{{0, 360, 0}, {0, 0, 0}},
                                           EulerCase{{0, -0.00001f, 0}, {0, 0, 0}},
                                           EulerCase{{0, 450, 0}, {0, 90, 0}},
                                           EulerCase{{-45, 0, 0}, {315, 0, 0}},
                                           EulerCase{{0, 180, 0}, {0, 180, 0}},
                                           EulerCase{{0, 0, 270}, {0, 0, 270}},
                                           // Straight down: yaw and roll share an axis, all in yaw.
                                           EulerCase{{90, 30, 0}, {90, 30, 0}},
                                           EulerCase{{-90, 200, 0}, {270, 200, 0}}));

// At pitch 90, yaw and roll turn about the same line, so the angles need not come back as given:
// (90, 40, 25) is the same rotation as (90, 15, 0), since 40 − 25 = 15. Where forward and up land
// pins down the rotation without comparing angles.
TEST(EulerAnglesTest, StraightUpOrDownKeepsTheRotation) {
    const Quaternion q = Quaternion::Euler(90, 40, 25);
    const Quaternion back = Quaternion::Euler(q.eulerAngles());
    ExpectNear(back * Vector3::forward(), q * Vector3::forward(), 1e-4f);
    ExpectNear(back * Vector3::up(), q * Vector3::up(), 1e-4f);
}

struct LookCase {
    const char* name;
    Vector3 forward;
    Vector3 up;
    Quaternion expected;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class LookRotationTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookRotationTest, MatchesHandValue) {
    const LookCase& c = GetParam();
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    ASSERT_TRUE(IsFinite(q));
    ExpectSameRotation(q, c.expected);
    const Vector3 direction = Vector3::Normalize(c.forward);
    // A zero forward gives no direction to match; the table expects the identity for it.
    if (direction != Vector3::zero()) ExpectNear(q * Vector3::forward(), direction);
}

// Looking straight along up makes the cross product of up and forward zero, so right cannot come
// from it; a plain pitch of −90 or 90 is expected there. In "rolled by up" the up vector points
// left, which is a roll of 90.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookRotationTest,
    ::testing::Values(LookCase{"identity", {0, 0, 1}, {0, 1, 0}, {0, 0, 0, 1}},
                      LookCase{"yaw 90", {1, 0, 0}, {0, 1, 0}, {0, kHalfSqrt2, 0, kHalfSqrt2}},
                      LookCase{"yaw 90 unnormalised", {7, 0, 0}, {0, 3, 0}, {0, kHalfSqrt2, 0, kHalfSqrt2}},
                      LookCase{"pitched 45 down", {0, -1, 1}, {0, 1, 0}, {0.3826834f, 0, 0, 0.9238795f}},
                      LookCase{"rolled by up", {0, 0, 1}, {-1, 0, 0}, {0, 0, kHalfSqrt2, kHalfSqrt2}},
                      LookCase{"zero forward", {0, 0, 0}, {0, 1, 0}, {0, 0, 0, 1}},
                      LookCase{"straight up along up", {0, 5, 0}, {0, 1, 0}, {-kHalfSqrt2, 0, 0, kHalfSqrt2}},
                      LookCase{"straight down along up", {0, -1, 0}, {0, 1, 0}, {kHalfSqrt2, 0, 0, kHalfSqrt2}}));

TEST(LookRotationTest, ExactIdentityForTheDefaultAxes) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward(), Vector3::up()), Quaternion::identity());
}

TEST(LookRotationTest, BuildsTheAxesFromTheCrossProducts) {
    const Vector3 f{1, 2, 3};
    const Vector3 u{0.2f, 1, -0.4f};
    const Quaternion q = Quaternion::LookRotation(f, u);
    const Vector3 z = Vector3::Normalize(f);
    // Up crossed with forward gives right in this frame; the other order gives left. u is not
    // perpendicular to f (their dot product is about 1), so y is rebuilt from z and x.
    const Vector3 x = Vector3::Normalize(Vector3::Cross(u, z));
    const Vector3 y = Vector3::Cross(z, x);
    ExpectNear(q * Vector3::forward(), z);
    ExpectNear(q * Vector3::right(), x);
    ExpectNear(q * Vector3::up(), y);
}

TEST(QuaternionLerpTest, IsANormalisedLinearBlend) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::up());
    ExpectNear(Quaternion::Lerp(a, b, 0.5f), {0, 0.3826834f, 0, 0.9238795f});
    // A quarter of the way the linear blend is not the spherical one.
    ExpectNear(Quaternion::Lerp(a, b, 0.25f), {0, 0.1873656f, 0, 0.9822903f});
    // The blend factor is clamped to 0..1, so 2 gives b and −1 gives a.
    ExpectNear(Quaternion::Lerp(a, b, 2.0f), b);
    ExpectNear(Quaternion::Lerp(a, b, -1.0f), a);
    // −b is the same rotation; the blend takes the shorter way to it.
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    // Without the sign flip the blend would be (0, −0.92388, 0, 0.38268), a turn of −135 degrees
    // instead of 45.
    ExpectSameRotation(Quaternion::Lerp(a, negated, 0.5f), {0, 0.3826834f, 0, 0.9238795f});
    const Quaternion blended = Quaternion::Lerp(a, negated, 0.5f);
    EXPECT_NEAR(Quaternion::Dot(blended, blended), 1.0f, 1e-6f);
}

TEST(QuaternionSlerpTest, TurnsAtAConstantRate) {
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::up());
    // A quarter of 90 degrees is 22.5, where the normalised linear blend reaches only about 21.6.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity(), b, 0.25f), Quaternion::AngleAxis(22.5f, Vector3::up()));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), b), 90.0f, 1e-3f);
}

}  // namespace
}  // namespace platform
