/*
 * Checks how scripted keys, mouse buttons and touches show up in Input from frame to frame.
 * InputScript calls made between steps take effect at the next runner.Step, so a test scripts,
 * steps and then reads. Down, up, began and ended are states of one frame, and the extra steps are
 * there to show that they pass.
 */
#include <gtest/gtest.h>

#include "platform/app/HeadlessRunner.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"

using namespace platform;

namespace {

TEST(Keys, DownAndUpLastExactlyOneFrame) {
    HeadlessRunner runner;
    InputScript::PressKey(KeyCode::Space);
    runner.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    // "Jump" is bound to Space, so the button has to follow the key through down, held and up.
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    runner.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButton("Fire1"));
    InputScript::ReleaseKey(KeyCode::Space);
    runner.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    runner.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

// No runner is created here, so this covers reads made while no engine exists: they must return
// neutral values.
TEST(Keys, NothingPressedWithoutAnEngine) {
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST(Mouse, ButtonsAndPosition) {
    HeadlessRunner runner;
    InputScript::MoveMouse({120.0f, 40.0f});
    InputScript::PressMouse(1);
    runner.Step();
    // The position is set with two coordinates and read as a Vector3 whose z is 0.
    EXPECT_EQ(Input::mousePosition(), Vector3(120.0f, 40.0f, 0.0f));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A button number that was never pressed, even an unusually high one, reads as not held.
    EXPECT_FALSE(Input::GetMouseButton(7));
    InputScript::ReleaseMouse(1);
    runner.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

// Follows finger 3 through Began, Moved, Stationary and Ended. GetTouch takes a position in the
// list, not a finger id, so the finger is read at index 0.
TEST(Touches, PhasesAndDeltasThroughATouchsLife) {
    HeadlessRunner runner;
    InputScript::BeginTouch(3, {100.0f, 200.0f});
    runner.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());

    // Two moves in one frame merge into one. The delta counts from the position of the previous
    // frame, (130 - 100, 180 - 200), and not from the first move.
    InputScript::MoveTouch(3, {110.0f, 190.0f});
    InputScript::MoveTouch(3, {130.0f, 180.0f});
    runner.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130.0f, 180.0f));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30.0f, -20.0f));  // both moves of the frame

    runner.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());

    InputScript::EndTouch(3);
    runner.Step();
    // An ended touch stays in the list for one frame so that its last phase can be read, and is
    // dropped in the next.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    runner.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Both events arrive before the same step. The end is held back for a frame, otherwise code that
// waits for Began would miss the tap.
TEST(Touches, ATapWithinOneFrameStillShowsBeganThenEnded) {
    HeadlessRunner runner;
    InputScript::BeginTouch(0, {5.0f, 5.0f});
    InputScript::EndTouch(0);
    runner.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    runner.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    runner.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Touches, SeveralFingersKeepTheirOwnPhases) {
    HeadlessRunner runner;
    InputScript::BeginTouch(0, {50.0f, 50.0f});
    runner.Step();
    InputScript::BeginTouch(1, {900.0f, 100.0f});
    InputScript::MoveTouch(0, {60.0f, 50.0f});
    runner.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // A cancelled finger is also listed for one last frame. After that finger 1 moves up to index
    // 0, so an index does not identify a finger across frames.
    InputScript::CancelTouch(0);
    runner.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    runner.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
}

}  // namespace
