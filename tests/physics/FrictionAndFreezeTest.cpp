/*
 * Measures how collider friction slows a sliding box and what freezeRotation does to a box that
 * lands tilted. The friction table runs one scene with different pairs of values and compares the
 * speed left after half a second with a hand calculation. The freeze test drops a free and a
 * frozen box side by side, so that the free one shows the tilt would otherwise be lost.
 */
#include <cmath>

#include "platform/math/Quaternion.h"
#include "tests/support/PhysicsFixture.h"

namespace platform {
namespace {

struct FrictionCase {
    const char* name;
    float box;
    float ground;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const FrictionCase& c, std::ostream* os) { *os << c.name; }

class ColliderFriction : public PhysicsTest, public ::testing::WithParamInterface<FrictionCase> {};

// A box sliding on flat ground slows by g times the product of the two frictions.
TEST_P(ColliderFriction, SlowsASlidingBoxByTheProductOfBothSides) {
    const FrictionCase c = GetParam();
    GameObject* ground = MakeBox("Ground", {0, -0.5f, 0}, {200, 1, 20});
    ground->GetComponent<BoxCollider>()->friction = c.ground;
    GameObject* box = MakeBox("Box", {0, 0.5f, 0}, {1, 1, 1}, 10.0f);
    box->GetComponent<BoxCollider>()->friction = c.box;
    runner.RunFor(0.5f);  // settle
    Rigidbody* body = box->GetComponent<Rigidbody>();
    body->SetVelocity({6, 0, 0});
    runner.Step(25);  // half a second
    // Defaults: 6 − 9.81 × 0.25 × 0.5 ≈ 4.77 m/s; RoughGround: 6 − 9.81 × 0.6 × 0.5 ≈ 3.06 m/s.
    // The formula holds only while the box still slides, so a new case must not bring it to a stop
    // within the half second.
    const float expected = 6.0f - 9.81f * c.box * c.ground * 0.5f;
    EXPECT_NEAR(body->velocity().x, expected, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Table, ColliderFriction,
                         ::testing::Values(FrictionCase{"Defaults", 0.5f, 0.5f}, FrictionCase{"GrippyBox", 1.0f, 0.5f},
                                           FrictionCase{"Ice", 0.1f, 0.5f}, FrictionCase{"RoughGround", 0.5f, 1.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, FrozenRotationKeepsABoxLandingOnItsCornerTilted) {
    MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    const Quaternion tilt = Quaternion::Euler(0, 0, 30);
    GameObject* free = MakeBox("Free", {-3, 1.5f, 0}, {1, 1, 1}, 5.0f);
    GameObject* frozen = MakeBox("Frozen", {3, 1.5f, 0}, {1, 1, 1}, 5.0f);
    free->transform()->SetRotation(tilt);
    frozen->transform()->SetRotation(tilt);
    frozen->GetComponent<Rigidbody>()->freezeRotation = true;
    runner.RunFor(2.0f);
    // Lying flat on the nearer face is 30 degrees away from the starting tilt, and on the next one
    // 60, so 20 tells either from a box that kept its tilt.
    EXPECT_GT(Quaternion::Angle(free->transform()->rotation(), tilt), 20.0f) << "an unfrozen box tips onto a face";
    EXPECT_LT(Quaternion::Angle(frozen->transform()->rotation(), tilt), 0.01f);
    // Code still turns a frozen body.
    frozen->transform()->SetRotation(Quaternion::Euler(0, 45, 30));
    runner.Step(5);
    EXPECT_LT(Quaternion::Angle(frozen->transform()->rotation(), Quaternion::Euler(0, 45, 30)), 0.01f);
}

}  // namespace
}  // namespace platform
