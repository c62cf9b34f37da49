/*
 * Checks how many physics steps the engine runs per rendered frame and what the clock reads inside
 * and outside a step. A probe component counts FixedUpdate calls and, at the next Update, files
 * the count under that frame, so each test steps a runner and then reads the probe's vectors. The
 * frame length is fixed by the runner, which makes the step counts exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/HeadlessRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/TestTypes.h"

namespace platform {
namespace {

// Counts physics steps per frame and records the clock each callback sees.
class StepCounter : public Behaviour {
    CURVED_COMPONENT(StepCounter, Behaviour)
    void FixedUpdate() override {
        // Physics steps run before Update in a frame, so the count that Update stores and resets
        // belongs to that same frame.
        ++stepsThisFrame;
        fixedDeltas.push_back(Time::deltaTime());
        fixedTimes.push_back(Time::time());
    }
    void Update() override {
        perFrame.push_back(stepsThisFrame);
        stepsThisFrame = 0;
        frameDeltas.push_back(Time::deltaTime());
    }
    int stepsThisFrame = 0;
    std::vector<int> perFrame;
    std::vector<float> fixedDeltas, fixedTimes, frameDeltas;
};

int Sum(const std::vector<int>& values) {
    int total = 0;
    for (int v : values) total += v;
    return total;
}

// The total pins the long-run rate, while the two bounds pin how evenly the steps are spread. At
// 0.05 s a frame holds 2.5 steps of 0.02 s, so frames get 2 or 3 and 20 frames get 50.
struct StepCase {
    float frameSeconds;
    int frames;
    int expectedSteps;
    int fewestPerFrame;
    int mostPerFrame;
};

class FixedStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStepTest, StepsPerFrameFollowTheAccumulatedTime) {
    RegisterTestTypes<StepCounter>();
    const StepCase& c = GetParam();
    HeadlessRunner runner({}, c.frameSeconds);
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    runner.Step(c.frames);
    EXPECT_EQ(Sum(counter->perFrame), c.expectedSteps);
    for (int steps : counter->perFrame) {
        EXPECT_GE(steps, c.fewestPerFrame);
        EXPECT_LE(steps, c.mostPerFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedStepTest,
                         ::testing::Values(StepCase{1.0f / 60.0f, 60, 50, 0, 1},  // 60 frames of 1/60 s: 50 steps
                                           StepCase{1.0f / 60.0f, 600, 500, 0, 1},
                                           StepCase{0.02f, 100, 100, 1, 1},
                                           StepCase{0.05f, 20, 50, 2, 3},
                                           // A stalled frame is clamped to 1/3 s: 16 steps, not 50.
                                           StepCase{1.0f, 1, 16, 16, 16}));

TEST(FixedStepClockTest, DeltaTimeIsTheStepInsideFixedUpdateAndTheFrameOutside) {
    RegisterTestTypes<StepCounter>();
    HeadlessRunner runner({}, 1.0f / 60.0f);
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    runner.Step(60);
    ASSERT_EQ(counter->fixedDeltas.size(), 50u);
    for (float dt : counter->fixedDeltas) EXPECT_EQ(dt, 0.02f);
    for (float dt : counter->frameDeltas) EXPECT_EQ(dt, 1.0f / 60.0f);
    // Inside a step the time is the step's own time.
    for (size_t i = 0; i < counter->fixedTimes.size(); ++i) {
        // The first step reads 0.02 s rather than 0, because the clock has already advanced by one
        // step when the callback runs.
        EXPECT_NEAR(counter->fixedTimes[i], 0.02f * static_cast<float>(i + 1), 1e-5f);
    }
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
}

TEST(FixedStepClockTest, ChangingTheStepChangesTheRate) {
    RegisterTestTypes<StepCounter>();
    HeadlessRunner runner({}, 1.0f / 60.0f);
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    // One second of frames at 0.01 s per step gives 100 steps instead of 50.
    Time::SetFixedDeltaTime(0.01f);
    runner.Step(60);
    EXPECT_EQ(Sum(counter->perFrame), 100);
}

}  // namespace
}  // namespace platform
