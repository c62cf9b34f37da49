/*
 * Loads the first level at several window sizes and has the inherited Steer work the wheel, then
 * compares the static SteeringWheel::axis with the amount asked for. The size is set before the
 * scene loads, and TearDown puts the shared Screen size back for later tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/keys/SceneNumbering.h"
#include "game/race/SteeringWheel.h"
#include "platform/display/Screen.h"
#include "tests/e2e/LevelPlayer.h"

using namespace platform;

namespace {

struct WindowSize {
    int width;
    int height;
};

/// The autopilot's thumb on the level's steering wheel, in windows from small portrait to large
/// landscape, where the interface is scaled to the window.
class OnScreenSteering : public LevelPlayer, public ::testing::WithParamInterface<WindowSize> {
protected:
    void TearDown() override {
        Screen::SetSize(1280, 720);
        LevelPlayer::TearDown();
    }
};

TEST_P(OnScreenSteering, TurnsTheWheelAsFarAsAskedEitherWay) {
    Screen::SetSize(GetParam().width, GetParam().height);
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::LevelName(1)));
    runner_.Step(2);
    for (float amount : {0.5f, -1.0f, 0.25f}) {
        for (int frame = 0; frame < 30; ++frame) {
            // Asked again before every frame, 30 times per amount. Each amount starts where the
            // last one left the wheel, so the second swings it from 0.5 to -1.
            Steer(amount);
            runner_.Step();
        }
        EXPECT_NEAR(SteeringWheel::axis, amount, 0.02f) << "asked for " << amount;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, OnScreenSteering,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{400, 700}, WindowSize{640, 360}, WindowSize{2560, 1440}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}  // namespace
