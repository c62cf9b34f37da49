/*
 * Tests the life of routines: when each kind of wait resumes, starting by name, stopping, and what
 * happens when the host is inactive, destroyed or left behind by a scene change. StartCoroutine
 * runs the body up to its first wait at once, and later resumes happen inside runner steps. Tests
 * that lose their host compare the size of the shared log before and after, since the host can no
 * longer be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/engine/Scheduler.h"
#include "tests/engine/TimingProbes.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() : object(GameObject::Create("Host")), host(object->AddComponent<RoutineHost>()) {
        RegisterTimingProbes();
        TimingLog().clear();
    }
    // Counts the host's unfinished routines in the scheduler, which shows that an ended or stopped
    // routine is also removed and not merely silent.
    int Running() { return runner.engine().scheduler().RunningCount(*host); }

    HeadlessRunner runner;
    GameObject* object;
    RoutineHost* host;
};

TEST_F(RoutineTest, WaitForSecondsResumesOnTheFirstFrameAtOrPastTheTime) {
    runner.Step(3);
    const double due = runner.engine().clock().time + 0.5;
    host->StartCoroutine(host->WaitSeconds(0.5f));
    while (!host->resumedAfterWait) {
        ASSERT_LT(runner.engine().clock().time, due + 1.0);
        // Still waiting means the due time has not been reached, so a frame that passes it without
        // resuming the routine fails here.
        EXPECT_LT(runner.engine().clock().time, due);
        runner.Step();
    }
    EXPECT_GE(runner.engine().clock().time, due);
    EXPECT_LT(runner.engine().clock().time, due + 1.0 / 60.0);
    EXPECT_EQ(Running(), 0);
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsForTheNextFrame) {
    host->StartCoroutine(host->WaitSeconds(0.0f));
    EXPECT_FALSE(host->resumedAfterWait);
    runner.Step();
    EXPECT_TRUE(host->resumedAfterWait);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    host->StartCoroutine(host->CountFrames());
    EXPECT_EQ(host->frames, 0);
    runner.Step(5);
    EXPECT_EQ(host->frames, 5);
}

TEST_F(RoutineTest, NextFixedStepResumesOncePerPhysicsStep) {
    host->StartCoroutine(host->CountFixedSteps());
    runner.Step(60);  // 50 steps of 0.02 s
    EXPECT_EQ(host->fixedSteps, 50);
}

TEST_F(RoutineTest, StartByNameWithOneArgument) {
    const RoutineHandle handle = host->StartCoroutine("Countdown", MethodArg{3});
    EXPECT_TRUE(handle);
    // The first entry is there before any frame has run, because Countdown logs before it waits.
    // Two frames add the other entries and a third lets the loop end.
    EXPECT_THAT(TimingLog(), ElementsAre("count:3"));
    runner.Step(5);
    EXPECT_THAT(TimingLog(), ElementsAre("count:3", "count:2", "count:1"));
    EXPECT_EQ(Running(), 0);
}

TEST_F(RoutineTest, StartByNameConvertsTheArgumentKind) {
    // Countdown takes an int, so the float 2.0 has to be converted for the count to start at 2.
    host->StartCoroutine("Countdown", MethodArg{2.0f});
    runner.Step(3);
    EXPECT_THAT(TimingLog(), ElementsAre("count:2", "count:1"));
}

TEST_F(RoutineTest, StartByUnknownNameIsReported) {
    LogCapture capture;
    // A failed start returns a handle that tests false, and each failure logs a message containing
    // the method's name, StartCoroutine.
    EXPECT_FALSE(host->StartCoroutine("Nothing"));
    EXPECT_FALSE(host->StartCoroutine("Ping"));  // a method, but not a routine
    EXPECT_EQ(capture.Count("StartCoroutine"), 2);
}

TEST_F(RoutineTest, RoutineOfADestroyedHostDoesNotRunAgain) {
    host->StartCoroutine(host->CountFrames());
    host->StartCoroutine("Countdown", MethodArg{100});
    runner.Step(2);
    GameObject::Destroy(object);
    runner.Step();  // the host lives to the end of this frame
    // Measured only after that last frame, since the countdown may still log during it.
    const size_t logged = TimingLog().size();
    runner.Step(5);
    EXPECT_EQ(TimingLog().size(), logged);
}

TEST_F(RoutineTest, RoutineOfAnImmediatelyDestroyedHostDoesNotRunAgain) {
    host->StartCoroutine("Countdown", MethodArg{100});
    runner.Step(2);
    GameObject::DestroyImmediate(object);
    const size_t logged = TimingLog().size();
    runner.Step(5);
    EXPECT_EQ(TimingLog().size(), logged);
}

TEST_F(RoutineTest, RoutineOfAnInactiveHostIsSuspendedAndResumesAfterReactivation) {
    host->StartCoroutine(host->CountFrames());
    host->StartCoroutine(host->WaitSeconds(0.1f));
    runner.Step(2);
    object->SetActive(false);
    // Thirty frames are about half a second, well past the 0.1 s wait, yet neither routine moves.
    runner.Step(30);
    EXPECT_EQ(host->frames, 2);
    EXPECT_FALSE(host->resumedAfterWait);
    object->SetActive(true);
    runner.Step();
    // Missed frames are not made up: the count goes from 2 to 3, not to 33. The overdue wait ends
    // in the same frame.
    EXPECT_EQ(host->frames, 3);
    EXPECT_TRUE(host->resumedAfterWait);
}

TEST_F(RoutineTest, StopCoroutineFromInsideTheRoutineItself) {
    // The routine stops itself through this handle. It is stored in time because the body only
    // reaches its first wait before StartCoroutine returns, and needs the handle on its second
    // resume.
    host->selfHandle = host->StartCoroutine(host->StopsItself());
    runner.Step(5);
    EXPECT_EQ(host->selfStopResumes, 2);
    EXPECT_EQ(Running(), 0);
}

TEST_F(RoutineTest, StopCoroutineAndStopAllFromOutside) {
    const RoutineHandle frames = host->StartCoroutine(host->CountFrames());
    host->StartCoroutine(host->CountFixedSteps());
    runner.Step(2);
    host->StopCoroutine(frames);
    runner.Step(2);
    EXPECT_EQ(host->frames, 2);
    // Only the fixed-step routine is left, so stopping by handle does not touch the host's other
    // routines.
    EXPECT_EQ(Running(), 1);
    host->StopAllCoroutines();
    const int steps = host->fixedSteps;
    runner.Step(5);
    EXPECT_EQ(host->fixedSteps, steps);
    EXPECT_EQ(Running(), 0);
}

TEST_F(RoutineTest, SceneChangeEndsEveryRoutineOfTheOldScene) {
    host->StartCoroutine("Countdown", MethodArg{100});
    runner.Step();
    // Loads a scene without objects in place of the one that holds the host.
    ASSERT_TRUE(runner.scenes().RunSceneData({{"objects", nlohmann::json::array()}}, "empty"));
    const size_t logged = TimingLog().size();
    runner.Step(3);
    EXPECT_EQ(TimingLog().size(), logged);
}

}  // namespace
}  // namespace platform
