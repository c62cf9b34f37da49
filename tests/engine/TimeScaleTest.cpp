/*
 * Tests how the time scale affects frames, physics steps and timed waits. Frames and physics steps
 * are both 0.02 s, so at normal speed each frame runs one step and the expected counts follow
 * directly from the seconds run. RunFor counts real time, whereas the steps and waits follow
 * scaled game time.
 */
#include <gtest/gtest.h>

#include "platform/app/HeadlessRunner.h"
#include "platform/scene/Routine.h"
#include "platform/engine/Time.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"
#include "tests/support/TestTypes.h"

using namespace platform;

namespace {

class PausableCounter : public Behaviour {
    CURVED_COMPONENT(PausableCounter, Behaviour)
public:
    // Nothing is bound by name, because the test starts the routine by calling it directly.
    static void Bind(TypeBinder<PausableCounter>&) {}
    int fixedSteps = 0;
    int updates = 0;
    bool waited = false;
    // Starts at a value no frame reports, so a probe that never updated can't pass for one that
    // saw a delta of 0.
    float lastDelta = -1.0f;
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override {
        ++updates;
        lastDelta = Time::deltaTime();
    }
    Routine WaitOneSecond() {
        co_await WaitForSeconds{1.0f};
        waited = true;
    }
};
class TimeScale : public ::testing::Test {
protected:
    TimeScale() { RegisterTestTypes<PausableCounter>(); }
    // Runs even after a fatal assertion, so a test that breaks off with the clock stopped does not
    // pass its scale on.
    void TearDown() override { Time::SetTimeScale(1.0f); }
    HeadlessRunner runner{{}, 0.02f};
};

TEST_F(TimeScale, AStoppedClockRunsFramesButNoPhysicsAndNoTimedWaits) {
    auto* counter = GameObject::Create("PausableCounter")->AddComponent<PausableCounter>();
    runner.Step();
    counter->StartCoroutine(counter->WaitOneSecond());
    Time::SetTimeScale(0.0f);
    const int fixed = counter->fixedSteps;
    const int updates = counter->updates;
    const double time = runner.engine().clock().time;
    runner.RunFor(3.0f);  // real time: ends although game time stands still
    EXPECT_EQ(counter->fixedSteps, fixed);
    // Three real seconds at 0.02 s are 150 frames, and Update runs in each of them with a delta of
    // 0.
    EXPECT_EQ(counter->updates, updates + 150);
    EXPECT_EQ(counter->lastDelta, 0.0f);
    EXPECT_EQ(runner.engine().clock().time, time);
    EXPECT_FALSE(counter->waited);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);

    Time::SetTimeScale(1.0f);
    runner.RunFor(1.0f);
    EXPECT_EQ(counter->fixedSteps, fixed + 50);
    runner.Step();  // the wait ends on the first frame at or past its second
    EXPECT_TRUE(counter->waited);
}

TEST_F(TimeScale, HalfSpeedHalvesGameTimeAndNegativeScalesStopIt) {
    auto* counter = GameObject::Create("PausableCounter")->AddComponent<PausableCounter>();
    runner.Step();
    Time::SetTimeScale(0.5f);
    const int fixed = counter->fixedSteps;
    runner.RunFor(2.0f);
    // Two real seconds are 100 frames of 0.01 s game time, which add up to one game second and 50
    // steps.
    EXPECT_EQ(counter->fixedSteps, fixed + 50);
    EXPECT_FLOAT_EQ(counter->lastDelta, 0.01f);
    Time::SetTimeScale(-2.0f);
    // A negative scale is stored as 0, so game time can stop but not run backwards.
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

}  // namespace
