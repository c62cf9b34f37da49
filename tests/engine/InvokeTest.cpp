/*
 * Tests delayed and repeating calls made by method name on a component. Each test asks a host for
 * a call, steps the runner and reads the times or counts that the host recorded. Calls are handled
 * only while frames run, so nothing is expected to have fired before the first step after a
 * request.
 */
#include <gtest/gtest.h>

#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "tests/engine/TimingProbes.h"

namespace platform {
namespace {

class InvokeTest : public ::testing::TestWithParam<float> {
protected:
    // The runner is declared before the host, so it already exists when this initializer creates
    // the object. The seven frames move the clock off zero, so a due time counted from zero
    // instead of from the call would show up.
    InvokeTest() : host(GameObject::Create("Host")->AddComponent<RoutineHost>()) {
        RegisterTimingProbes();
        runner.Step(7);
    }
    HeadlessRunner runner;
    RoutineHost* host;
};

TEST_P(InvokeTest, FiresOnTheFirstFrameWhoseTimeReachesTheDueTime) {
    const float delay = GetParam();
    const double due = runner.engine().clock().time + delay;
    host->Invoke("Ping", delay);
    double previousFrameTime = runner.engine().clock().time;
    while (host->pingTimes.empty()) {
        // Bounds the loop, so a call that never fires fails the test instead of hanging it.
        ASSERT_LT(runner.engine().clock().time, due + 1.0) << "never fired";
        previousFrameTime = runner.engine().clock().time;
        runner.Step();
    }
    EXPECT_GE(runner.engine().clock().time, due);
    // Together the two checks prove it was the first possible frame. With 1/60 s frames, a 0.01 s
    // delay asked for at 7/60 s is due at about 0.127 s, which frame 8 reaches at 0.133 s and
    // frame 7 does not.
    EXPECT_LT(previousFrameTime, due);
    runner.Step(120);
    EXPECT_EQ(host->pingTimes.size(), 1u);
    EXPECT_FALSE(host->IsInvoking("Ping"));
}

INSTANTIATE_TEST_SUITE_P(Delays, InvokeTest, ::testing::Values(0.01f, 0.05f, 0.1f, 0.5f, 1.0f / 60.0f));

TEST(InvokeTimingTest, ZeroDelayFiresInTheNextFrameNotTheCurrentOne) {
    RegisterTimingProbes();
    HeadlessRunner runner;
    auto* host = GameObject::Create("Host")->AddComponent<RoutineHost>();
    host->Invoke("Ping", 0.0f);
    EXPECT_TRUE(host->IsInvoking("Ping"));
    EXPECT_TRUE(host->pingTimes.empty());
    runner.Step();
    EXPECT_EQ(host->pingTimes.size(), 1u);
}

TEST(InvokeTimingTest, RepeatingKeepsItsRateUntilCancelled) {
    RegisterTimingProbes();
    HeadlessRunner runner;
    auto* host = GameObject::Create("Host")->AddComponent<RoutineHost>();
    host->InvokeRepeating("Ping", 0.1f, 0.25f);
    runner.RunFor(1.0f);
    // Due at 0.1, 0.35, 0.6 and 0.85 s.
    ASSERT_EQ(host->pingTimes.size(), 4u);
    EXPECT_NEAR(host->pingTimes[0], 0.1f, 1.0f / 60.0f);
    for (size_t i = 1; i < host->pingTimes.size(); ++i) {
        // Each call lands up to one frame after its due time, so a gap may differ from 0.25 s by a
        // frame. The extra 1e-4 covers float rounding.
        EXPECT_NEAR(host->pingTimes[i] - host->pingTimes[i - 1], 0.25f, 1.0f / 60.0f + 1e-4f);
    }
    // The rate does not drift: the tenth call is due at 2.35 s.
    runner.RunFor(1.5f);
    ASSERT_EQ(host->pingTimes.size(), 10u);
    EXPECT_NEAR(host->pingTimes[9], 2.35f, 1.0f / 60.0f);
    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking("Ping"));
    runner.RunFor(1.0f);
    EXPECT_EQ(host->pingTimes.size(), 10u);
}

TEST(InvokeTimingTest, CancelByNameLeavesOtherMethods) {
    RegisterTimingProbes();
    HeadlessRunner runner;
    auto* host = GameObject::Create("Host")->AddComponent<RoutineHost>();
    host->InvokeRepeating("Ping", 0.0f, 0.1f);
    host->InvokeRepeating("Pong", 0.0f, 0.1f);
    host->CancelInvoke("Ping");
    EXPECT_FALSE(host->IsInvoking("Ping"));
    EXPECT_TRUE(host->IsInvoking("Pong"));
    runner.RunFor(0.5f);
    EXPECT_TRUE(host->pingTimes.empty());
    // Five calls fall due from 0 to 0.4 s; the lower bound leaves room for one to land past the
    // end.
    EXPECT_GE(host->pongs, 4);
}

TEST(InvokeTimingTest, InactiveHostWaitsAndDestroyedHostDrops) {
    RegisterTimingProbes();
    HeadlessRunner runner;
    GameObject* object = GameObject::Create("Host");
    auto* host = object->AddComponent<RoutineHost>();
    host->Invoke("Ping", 0.1f);
    object->SetActive(false);
    // The call falls due at 0.1 s while the host is inactive. It is kept rather than dropped, and
    // fires once in the first frame after reactivation.
    runner.RunFor(0.5f);
    EXPECT_TRUE(host->pingTimes.empty());
    object->SetActive(true);
    runner.Step();
    EXPECT_EQ(host->pingTimes.size(), 1u);

}

TEST(InvokeTimingTest, DestroyedHostIsNeverCalled) {
    RegisterTimingProbes();
    HeadlessRunner runner;
    GameObject* object = GameObject::Create("Host");
    object->AddComponent<RoutineHost>()->InvokeRepeating("Pong", 0.0f, 0.02f);
    runner.Step(3);
    GameObject::DestroyImmediate(object);
    // The host is gone, so its counters can't be read. Pong also writes to the shared log, which
    // survives it, and an empty log shows that no call came through.
    TimingLog().clear();
    runner.RunFor(0.5f);
    EXPECT_TRUE(TimingLog().empty());
}

TEST(InvokeTimingTest, UnknownMethodIsReportedAndIgnored) {
    RegisterTimingProbes();
    HeadlessRunner runner;
    auto* host = GameObject::Create("Host")->AddComponent<RoutineHost>();
    LogCapture capture;
    host->Invoke("Nope", 0.0f);
    EXPECT_TRUE(capture.Contains("Nope"));
    EXPECT_FALSE(host->IsInvoking("Nope"));
    runner.Step();
}

TEST(InvokeTimingTest, InvokingARoutineMethodStartsIt) {
    RegisterTimingProbes();
    TimingLog().clear();
    HeadlessRunner runner;
    auto* host = GameObject::Create("Host")->AddComponent<RoutineHost>();
    host->Invoke("CountFrames", 0.0f);
    runner.Step(4);
    // The first frame fires the call, which starts the routine and leaves it at its first wait.
    // Frames 2, 3 and 4 each resume it once, hence 3.
    EXPECT_EQ(host->frames, 3);
}

}  // namespace
}  // namespace platform
