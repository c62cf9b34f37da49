/*
 * Holds and releases an on-screen control and reads the result back through Input, one headless
 * frame at a time. At least one runner.Step() stands between a change to the control and the check
 * that follows it, because the axis is read as it is after a frame.
 */
#include <gtest/gtest.h>

#include "platform/app/HeadlessRunner.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/VirtualAxis.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

TEST(VirtualAxis, HoldsItsAxisAtTheValueUntilReleased) {
    HeadlessRunner runner;
    auto* control = GameObject::Create("Gas")->AddComponent<VirtualAxis>();
    control->axisName = "Vertical";
    runner.Step();
    control->Hold(0.75f);
    runner.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.75f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    runner.Step(10);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.75f) << "held, not a single frame's press";
    control->Release();
    runner.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST(VirtualAxis, AControlSwitchedOffWhileHeldLetsGo) {
    HeadlessRunner runner;
    // axisName is left alone here, so the checks on "Horizontal" also rely on that being the
    // default axis.
    auto* control = GameObject::Create("Left")->AddComponent<VirtualAxis>();
    runner.Step();
    control->Hold(-1.0f);
    runner.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    control->gameObject()->SetActive(false);
    runner.Step();
    EXPECT_FALSE(control->held());
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST(VirtualAxis, ReleaseWithoutHoldLeavesTheKeysInCharge) {
    HeadlessRunner runner;
    auto* control = GameObject::Create("Right")->AddComponent<VirtualAxis>();
    // The scripted 0.5 stands in for the keys; a Release() with no Hold() before it must not
    // overwrite it with 0.
    InputScript::SetAxis("Horizontal", 0.5f);
    runner.Step();
    control->Release();
    runner.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    InputScript::ClearAxis("Horizontal");
}

}  // namespace
}  // namespace platform
