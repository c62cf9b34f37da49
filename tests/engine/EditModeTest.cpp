/*
 * Compares edit mode with play mode by counting the callbacks of two probes on one object, one
 * marked to run in edit mode and one not. Edit mode must leave the unmarked probe untouched and
 * take no fixed steps.
 */
#include <gtest/gtest.h>

#include "platform/app/HeadlessRunner.h"
#include "platform/scene/GameObject.h"
#include "tests/engine/TimingProbes.h"

namespace platform {
namespace {

TEST(EditModeTest, OnlyEditModeComponentsRunAndThereAreNoPhysicsSteps) {
    RegisterTimingProbes();
    HeadlessRunner runner(EngineOptions{false});
    GameObject* object = GameObject::Create("Tool");
    // Awake can run as soon as a component joins an active object, so the flag is set while the
    // object is inactive.
    object->SetActive(false);
    auto* editing = object->AddComponent<EditModeProbe>();
    editing->runsInEditMode = true;
    auto* playing = object->AddComponent<EditModeProbe>();
    object->SetActive(true);
    runner.Step(10);
    EXPECT_EQ(editing->awakes, 1);
    EXPECT_EQ(editing->starts, 1);
    EXPECT_EQ(editing->updates, 10);
    EXPECT_EQ(editing->fixedUpdates, 0);
    EXPECT_EQ(playing->awakes, 0);
    EXPECT_EQ(playing->starts, 0);
    EXPECT_EQ(playing->updates, 0);
    EXPECT_EQ(runner.engine().clock().fixedStepCount, 0);
    EXPECT_FALSE(runner.engine().isPlaying());
}

TEST(EditModeTest, PlayModeRunsBoth) {
    RegisterTimingProbes();
    HeadlessRunner runner;
    GameObject* object = GameObject::Create("Tool");
    auto* editing = object->AddComponent<EditModeProbe>();
    editing->runsInEditMode = true;
    auto* playing = object->AddComponent<EditModeProbe>();
    runner.Step(60);
    EXPECT_EQ(editing->updates, 60);
    EXPECT_EQ(playing->updates, 60);
    // Sixty frames make one second at 1/60 s each, which holds fifty fixed steps of 0.02 s.
    EXPECT_EQ(playing->fixedUpdates, 50);
}

}  // namespace
}  // namespace platform
