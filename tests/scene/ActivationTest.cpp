/*
 * Pins down when a behaviour receives its callbacks as its object, its parents or its own enabled
 * switch change. The tests attach a CallbackProbe, flip switches, step the runner and compare the
 * probe's log. Awake and OnEnable arrive inside the call that makes the behaviour active, while
 * Start waits for a frame and comes before that behaviour's first update. Tests that compare whole
 * frames set the frame length first, because the number of FixedUpdate entries depends on it.
 */
#include "platform/scene/GameObject.h"
#include "tests/scene/SceneFixture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ActivationTest = SceneTest;

// Frames of 0.02 s: exactly one physics step per frame, so the logs are predictable.
constexpr float kStepFrame = 0.02f;

TEST_F(ActivationTest, ActiveObjectAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
    runner.SetFrameSeconds(kStepFrame);
    GameObject::Create("A")->AddComponent<CallbackProbe>();
    // No frame has run yet, so both entries come from AddComponent itself.
    EXPECT_THAT(EventsOf("A"), ElementsAre("Awake", "OnEnable"));
    runner.Step(2);
    EXPECT_THAT(EventsOf("A"), ElementsAre("Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate",
                                           "FixedUpdate", "Update", "LateUpdate"));
}

TEST_F(ActivationTest, InactiveObjectGetsNoCallbacksAndAwakesOnFirstActivation) {
    runner.SetFrameSeconds(kStepFrame);
    GameObject* object = GameObject::Create("A");
    // The object is switched off before the probe is added; otherwise AddComponent would log Awake
    // and OnEnable at once.
    object->SetActive(false);
    object->AddComponent<CallbackProbe>();
    runner.Step(5);
    EXPECT_THAT(EventsOf("A"), IsEmpty());
    object->SetActive(true);
    EXPECT_THAT(EventsOf("A"), ElementsAre("Awake", "OnEnable"));
    runner.Step();
    EXPECT_THAT(EventsOf("A"), ElementsAre("Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"));
}

TEST_F(ActivationTest, ChildOfAnInactiveParentIsSilentUntilTheParentActivates) {
    runner.SetFrameSeconds(kStepFrame);
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<CallbackProbe>();
    // activeSelf is the object's own switch, while activeInHierarchy also needs every ancestor to
    // be on. The child is on by itself but silenced by its parent.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    runner.Step(3);
    EXPECT_THAT(EventsOf("C"), IsEmpty());
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_THAT(EventsOf("C"), ElementsAre("Awake", "OnEnable"));
}

TEST_F(ActivationTest, SetActiveFalseThenTrueDisablesAndReenablesWithoutSecondAwakeOrStart) {
    runner.SetFrameSeconds(kStepFrame);
    GameObject* object = GameObject::Create("A");
    object->AddComponent<CallbackProbe>();
    runner.Step();
    // Clearing drops the entries of the first activation, so a second Awake or Start would show up
    // in the lists below.
    ProbeEvents().clear();
    object->SetActive(false);
    EXPECT_THAT(EventsOf("A"), ElementsAre("OnDisable"));
    runner.Step(2);
    // The two frames stepped while the object is off add nothing.
    EXPECT_THAT(EventsOf("A"), ElementsAre("OnDisable"));
    object->SetActive(true);
    runner.Step();
    EXPECT_THAT(EventsOf("A"), ElementsAre("OnDisable", "OnEnable", "FixedUpdate", "Update", "LateUpdate"));
}

TEST_F(ActivationTest, DeactivatingAParentDisablesItsChildren) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<CallbackProbe>();
    ProbeEvents().clear();
    parent->SetActive(false);
    // The child's own switch was not touched, yet it gets OnDisable because its parent went off.
    EXPECT_THAT(EventsOf("C"), ElementsAre("OnDisable"));
    // A child switched off on its own stays off when the parent comes back.
    child->SetActive(false);
    parent->SetActive(true);
    // Still the single entry from before: switching off a child that was already inactive logs no
    // second OnDisable, and the parent's return brings no OnEnable.
    EXPECT_THAT(EventsOf("C"), ElementsAre("OnDisable"));
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(ActivationTest, SetEnabledCallsOnDisableAndOnEnableAndStopsUpdates) {
    runner.SetFrameSeconds(kStepFrame);
    GameObject* object = GameObject::Create("A");
    auto* probe = object->AddComponent<CallbackProbe>();
    runner.Step();
    ProbeEvents().clear();
    probe->SetEnabled(false);
    // Repeating the same value is no change, so only one OnDisable is logged.
    probe->SetEnabled(false);
    EXPECT_THAT(EventsOf("A"), ElementsAre("OnDisable"));
    runner.Step(2);
    EXPECT_THAT(EventsOf("A"), ElementsAre("OnDisable"));
    probe->SetEnabled(true);
    // OnEnable comes from SetEnabled itself, before another frame is stepped.
    EXPECT_THAT(EventsOf("A"), ElementsAre("OnDisable", "OnEnable"));
    EXPECT_TRUE(probe->isActiveAndEnabled());
}

TEST_F(ActivationTest, DisabledBehaviourAwakesButStartsOnlyOnceEnabled) {
    runner.SetFrameSeconds(kStepFrame);
    GameObject* object = GameObject::Create("A");
    object->SetActive(false);
    auto* probe = object->AddComponent<CallbackProbe>();
    // The probe is disabled while its object is inactive, so nothing has been logged when the
    // object is switched on.
    probe->SetEnabled(false);
    object->SetActive(true);
    // Awake depends only on the object being active. OnEnable and Start also need the behaviour to
    // be enabled, so they wait for SetEnabled below.
    EXPECT_THAT(EventsOf("A"), ElementsAre("Awake"));
    runner.Step(2);
    EXPECT_THAT(EventsOf("A"), ElementsAre("Awake"));
    probe->SetEnabled(true);
    runner.Step();
    EXPECT_THAT(EventsOf("A"), ElementsAre("Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"));
}

TEST_F(ActivationTest, StartRunsOnceAcrossDisableAndEnable) {
    GameObject* object = GameObject::Create("A");
    auto* probe = object->AddComponent<CallbackProbe>();
    runner.Step();
    // Both switches go off and later both come on again, with a frame in each state. Only totals
    // are checked, so the frame length does not matter here.
    probe->SetEnabled(false);
    object->SetActive(false);
    runner.Step();
    object->SetActive(true);
    probe->SetEnabled(true);
    runner.Step(3);
    EXPECT_EQ(CountOf("A.Start"), 1);
    EXPECT_EQ(CountOf("A.Awake"), 1);
}

TEST_F(ActivationTest, ComponentAddedDuringAFrameStartsBeforeItsOwnFirstUpdate) {
    runner.SetFrameSeconds(kStepFrame);
    GameObject* object = GameObject::Create("A");
    object->AddComponent<CallbackProbe>();
    runner.Step();
    // B joins after A has already run a frame, so its Start must come from a later frame than A's.
    GameObject::Create("B")->AddComponent<CallbackProbe>();
    runner.Step();
    const std::vector<std::string> b = EventsOf("B");
    // Stops the test here if the list is too short for b[2]. Entries 0 and 1 are Awake and
    // OnEnable, so Start must be the third, ahead of any update.
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(b[2], "Start");
    EXPECT_EQ(CountOf("B.Start"), 1);
}

}  // namespace
}  // namespace platform
