/*
 * Pins the order of phases within one frame by comparing a shared log with an exact list. A
 * component logs its callbacks and routines, and an added engine system logs the hooks around
 * them. The log outlives each test, so it is cleared first and again before the frame under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/app/HeadlessRunner.h"
#include "platform/scene/GameObject.h"
#include "tests/engine/TimingProbes.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

TEST(FrameOrderTest, OneFrameRunsEveryPhaseInOrder) {
    RegisterTimingProbes();
    TimingLog().clear();
    HeadlessRunner runner({}, 0.02f);  // one physics step per frame
    runner.engine().AddSystem<LoggingSystem>();
    GameObject::Create("Probe")->AddComponent<FrameOrderProbe>();

    runner.Step();
    // First frame: Start, and the waits asked for during it are not due yet.
    EXPECT_THAT(TimingLog(), ElementsAre("BeginFrame", "Start", "FixedUpdate", "fixed-step routine", "FixedStep",
                                         "Update", "LateUpdate", "Render", "EndFrame"));
    TimingLog().clear();
    runner.Step();
    EXPECT_THAT(TimingLog(), ElementsAre("BeginFrame", "FixedUpdate", "fixed-step routine", "FixedStep", "Update",
                                         "frame routine", "seconds routine", "Invoke", "LateUpdate", "Render",
                                         "EndFrame"));
}

TEST(FrameOrderTest, FrameWithoutAPhysicsStepSkipsOnlyThePhysicsPhase) {
    RegisterTimingProbes();
    TimingLog().clear();
    HeadlessRunner runner({}, 0.01f);  // a physics step every second frame
    runner.engine().AddSystem<LoggingSystem>();
    GameObject::Create("Probe")->AddComponent<FrameOrderProbe>();
    // The clock reaches 0.02 s in the second frame, which takes the step. The third frame only
    // gets to 0.03 s and has none, and by then Start is over and the waits are due.
    runner.Step(2);
    TimingLog().clear();
    runner.Step();
    EXPECT_THAT(TimingLog(), ElementsAre("BeginFrame", "Update", "frame routine", "seconds routine", "Invoke",
                                         "LateUpdate", "Render", "EndFrame"));
}

}  // namespace
}  // namespace platform
