/*
 * Checks that the method bindings written in a scene's JSON reach a component when buttons are
 * clicked or held. The fixture loads one scene in which every button targets the same
 * BindingTarget, whose fields then show which method ran and with what argument. Each test scripts
 * input, steps the runner so that the input is processed, and reads those fields.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessRunner.h"
#include "platform/input/InputScript.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/UIScript.h"
#include "tests/support/TestTypes.h"

using namespace platform;

namespace {

/// A target whose bound methods leave traces.
class BindingTarget : public Behaviour {
    CURVED_COMPONENT(BindingTarget, Behaviour)
    static void Bind(TypeBinder<BindingTarget>& b) {
        // The scene finds methods by these strings, so they must match the "method" entries in
        // kScene.
        b.Method("Restart", &BindingTarget::Restart)
            .Method("Select_Level", &BindingTarget::Select_Level)
            .Method("SetThrottle", &BindingTarget::SetThrottle)
            .Method("SetName", &BindingTarget::SetName);
    }
    int restarts = 0;
    // The −1 defaults here and in throttle are values the scene never passes, so an untouched
    // field can be told from one set to 0.
    int level = -1;
    float throttle = -1.0f;
    std::string name;
    void Restart() { ++restarts; }
    void Select_Level(int index) { level = index; }
    void SetThrottle(float value) { throttle = value; }
    void SetName(std::string value) { name = std::move(value); }
};

// The arguments cover an int, a string and a float; the pedal's release passes the integer 0 to a
// float parameter. BrokenButton names a method that is deliberately not bound.
constexpr const char* kScene = R"({"objects": [
  {"id": "menu", "name": "Menu", "components": [{"type": "BindingTarget"}]},
  {"id": "restart", "name": "RestartButton", "position": [100, 100, 0], "components": [
    {"type": "UIRect", "fields": {"size": [80, 40]}}, {"type": "Image"},
    {"type": "Button", "fields": {"onClick": [{"target": "menu", "method": "Restart"}]}}]},
  {"id": "level", "name": "LevelButton", "position": [300, 100, 0], "components": [
    {"type": "UIRect", "fields": {"size": [80, 40]}}, {"type": "Image"},
    {"type": "Button", "fields": {"onClick": [{"target": "menu", "component": "BindingTarget", "method": "Select_Level", "argument": 7},
                                              {"target": "menu", "method": "SetName", "argument": "seven"}]}}]},
  {"id": "gas", "name": "GasPedal", "position": [1100, 100, 0], "components": [
    {"type": "UIRect", "fields": {"size": [120, 120]}}, {"type": "Image"},
    {"type": "HoldButton", "fields": {"onPressed": [{"target": "menu", "method": "SetThrottle", "argument": 1.0}],
                                      "onReleased": [{"target": "menu", "method": "SetThrottle", "argument": 0}]}}]},
  {"id": "broken", "name": "BrokenButton", "position": [500, 100, 0], "components": [
    {"type": "UIRect", "fields": {"size": [80, 40]}}, {"type": "Image"},
    {"type": "Button", "fields": {"onClick": [{"target": "menu", "method": "NoSuchMethod"}]}}]}
]})";

class ButtonBindings : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes<BindingTarget>();
        // The scene names BindingTarget as a component type, so the type has to be registered
        // before this load. A failed ASSERT in SetUp keeps the test body from running with a null
        // target.
        ASSERT_TRUE(runner.scenes().RunSceneData(nlohmann::json::parse(kScene), "buttons"));
        runner.Step();
        target = GameObject::Find("Menu")->GetComponent<BindingTarget>();
        ASSERT_NE(target, nullptr);
    }
    HeadlessRunner runner;
    BindingTarget* target = nullptr;
};

TEST_F(ButtonBindings, NoArgumentMethodRunsOncePerClick) {
    UIScript::Click("RestartButton");
    runner.Step(3);
    // An exact count after three frames also shows that the click is not repeated in later ones.
    EXPECT_EQ(target->restarts, 1);
    EXPECT_EQ(target->level, -1);
}

TEST_F(ButtonBindings, OneArgumentMethodsGetTheirSceneValuesInOrder) {
    UIScript::Click("LevelButton");
    runner.Step(3);
    EXPECT_EQ(target->level, 7);
    EXPECT_EQ(target->name, "seven");
}

TEST_F(ButtonBindings, NonInteractableButtonIgnoresClicks) {
    GameObject::Find("RestartButton")->GetComponent<Button>()->interactable = false;
    UIScript::Click("RestartButton");
    runner.Step(3);
    EXPECT_EQ(target->restarts, 0);
}

TEST_F(ButtonBindings, HoldButtonPassesOneValueWhilePressedAndAnotherOnRelease) {
    InputScript::BeginTouch(0, {1100, 100});
    runner.Step();
    EXPECT_EQ(target->throttle, 1.0f);
    // The pedal is 120 wide around x = 1100, so it spans 1040 to 1160 and x = 900 is well outside.
    InputScript::MoveTouch(0, {900, 400});  // sliding off does not release
    runner.Step(5);
    EXPECT_EQ(target->throttle, 1.0f);
    InputScript::EndTouch(0);
    runner.Step();
    EXPECT_EQ(target->throttle, 0.0f);
}

TEST_F(ButtonBindings, HoldButtonReleasesWithTheLastFingerAndOnCancel) {
    InputScript::BeginTouch(0, {1100, 100});
    // Also on the pedal, so two fingers hold it and lifting the first must leave the throttle at
    // 1.
    InputScript::BeginTouch(1, {1120, 120});
    runner.Step();
    InputScript::EndTouch(0);
    runner.Step();
    EXPECT_EQ(target->throttle, 1.0f);
    InputScript::CancelTouch(1);
    runner.Step();
    EXPECT_EQ(target->throttle, 0.0f);
}

TEST_F(ButtonBindings, HoldButtonHiddenWhileHeldLetsGoOnce) {
    GameObject* pedal = GameObject::Find("GasPedal");
    InputScript::BeginTouch(0, {1100, 100});
    runner.Step();
    ASSERT_EQ(target->throttle, 1.0f);
    pedal->SetActive(false);  // a panel closes over the pedals
    // Read without a step in between: the release has to happen within SetActive itself.
    EXPECT_EQ(target->throttle, 0.0f);
    // Puts back a value no binding passes; a second release, from the finger lifting or the pedal
    // reappearing, would overwrite it with 0.
    target->throttle = -1.0f;
    InputScript::EndTouch(0);
    runner.Step();
    pedal->SetActive(true);
    runner.Step();
    EXPECT_EQ(target->throttle, -1.0f) << "released once, not again";
    EXPECT_EQ(pedal->GetComponent<HoldButton>()->heldPointers(), 0);
}

TEST_F(ButtonBindings, AMissingMethodIsLoggedAndCallsNothing) {
    // Created before the click so that it is listening when the message is logged.
    LogCapture capture;
    UIScript::Click("BrokenButton");
    runner.Step(3);
    EXPECT_TRUE(capture.Contains("NoSuchMethod"));
    EXPECT_EQ(target->restarts, 0);
}

}  // namespace
