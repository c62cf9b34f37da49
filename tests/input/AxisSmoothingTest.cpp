/*
 * Checks how held keys become a smoothed axis value and how a scripted axis replaces it.
 * InputScript queues the key changes, runner.Step applies them and moves the axis by one frame,
 * and Input then returns the smoothed and the raw value. Frames of 0.1 s keep the expected steps
 * easy to follow by hand.
 */
#include <gtest/gtest.h>

#include "platform/app/HeadlessRunner.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"

using namespace platform;

namespace {

// Frames of 0.1 s: the axis moves 0.3 per frame at sensitivity and gravity 3.
constexpr float kFrame = 0.1f;

// direction is the sign the key pushes towards, and also the full value the axis reaches.
struct AxisCase {
    const char* axis;
    KeyCode key;
    float direction;
};

class AxisKeys : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisKeys, RisesAtSensitivityHoldsAtOneAndFallsAtGravity) {
    const AxisCase c = GetParam();
    HeadlessRunner runner({}, kFrame);
    InputScript::PressKey(c.key);
    runner.Step();
    EXPECT_NEAR(Input::GetAxis(c.axis), 0.3f * c.direction, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw(c.axis), c.direction);
    runner.Step();
    EXPECT_NEAR(Input::GetAxis(c.axis), 0.6f * c.direction, 1e-5f);
    // Five more steps of 0.3 would take 0.6 to 2.1, so this is where the limit of 1 shows.
    runner.Step(5);
    EXPECT_EQ(Input::GetAxis(c.axis), c.direction);  // clamped at full, not overshooting
    InputScript::ReleaseKey(c.key);
    runner.Step();
    EXPECT_NEAR(Input::GetAxis(c.axis), 0.7f * c.direction, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw(c.axis), 0.0f);
    // From 0.7 the value goes to 0.4, 0.1 and then 0. The fourth frame shows that it rests there
    // and does not swing to the other side.
    runner.Step(4);
    EXPECT_EQ(Input::GetAxis(c.axis), 0.0f);
}

// Letter and arrow keys drive the same axes, and both signs are covered because the fall towards
// zero must work from either side.
INSTANTIATE_TEST_SUITE_P(Keys, AxisKeys,
                         ::testing::Values(AxisCase{"Horizontal", KeyCode::D, 1.0f}, AxisCase{"Horizontal", KeyCode::RightArrow, 1.0f},
                                           AxisCase{"Horizontal", KeyCode::A, -1.0f}, AxisCase{"Horizontal", KeyCode::LeftArrow, -1.0f},
                                           AxisCase{"Vertical", KeyCode::W, 1.0f}, AxisCase{"Vertical", KeyCode::UpArrow, 1.0f},
                                           AxisCase{"Vertical", KeyCode::S, -1.0f}, AxisCase{"Vertical", KeyCode::DownArrow, -1.0f}));

TEST(AxisSmoothing, OppositeDirectionSnapsThroughZero) {
    HeadlessRunner runner({}, kFrame);
    InputScript::PressKey(KeyCode::D);
    runner.Step(2);
    ASSERT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-5f);
    InputScript::ReleaseKey(KeyCode::D);
    InputScript::PressKey(KeyCode::A);
    runner.Step();
    // Snap drops to 0 first, then one step of sensitivity toward -1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
}

// With W and S both down the raw value is 0, so the axis treats them as released and falls by
// gravity from 0.6 to 0.3.
TEST(AxisSmoothing, BothDirectionsHeldCancelAndFallBack) {
    HeadlessRunner runner({}, kFrame);
    InputScript::PressKey(KeyCode::W);
    runner.Step(2);
    InputScript::PressKey(KeyCode::S);
    runner.Step();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.3f, 1e-5f);
}

// A scripted value is returned by both reads as it was set. Once cleared, 0.25 is less than one
// step of 0.3, so a single frame is enough to reach 0.
TEST(AxisSmoothing, ScriptedAxisOverridesUntilCleared) {
    HeadlessRunner runner({}, kFrame);
    InputScript::SetAxis("Vertical", 0.25f);
    runner.Step();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.25f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.25f);
    InputScript::ClearAxis("Vertical");
    runner.Step();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

// D is held so that a real axis is moving; the unknown name must still read 0 instead of picking
// up that value.
TEST(AxisSmoothing, UnknownAxisReadsZero) {
    HeadlessRunner runner({}, kFrame);
    InputScript::PressKey(KeyCode::D);
    runner.Step();
    EXPECT_EQ(Input::GetAxis("Sideways"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Sideways"), 0.0f);
}

}  // namespace
