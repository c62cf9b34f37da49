#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

#include "game/keys/ProgressKeys.h"
#include "game/keys/SceneNumbering.h"
#include "game/track/LevelRoad.h"
#include "platform/loading/BuildList.h"
#include "tests/e2e/LevelPlayer.h"

#include "tests/support/Sanitized.h"

using namespace platform;

// The sanitizer build drives car 0 through its levels (AutopilotLevels); five more cars through
// twenty levels there would take most of an hour on a two-core machine.
#ifndef CURVED_SANITIZED
namespace {

int LevelsInTheBuildList() {
    return SceneNumbering::LevelCount(BuildList::Read(std::string(CURVED_CONTENT_DIR) + "/build.json"));
}

/// Every car of the garage (car 0 has its own test), bought and chosen, driven by the level's
/// autopilot through every level of the build list: each of them can finish every level.
class AutopilotCars : public LevelPlayer, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(AutopilotCars, FinishEveryLevelWithoutAHazard) {
    const auto [car, level] = GetParam();
    PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(car), 1);
    PlayerPrefs::SetInt(ProgressKeys::CurrentCar, car);
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(level));
    runner_.Step(2);
    ASSERT_NE(Car(), nullptr);
    const LevelRoad road = LevelRoad::Of(runner_.scene());
    const AutopilotRun run = RunTheAutopilot(RaceTimeLimit(road.length));
    const Autopilot& pilot = *runner_.scene().FindObjectOfType<Autopilot>();
    std::printf("[ car %d ] level %2d  %6.1f s  %d resets\n", car, level, pilot.drivenSeconds(), pilot.resets());
    EXPECT_FALSE(run.hazardHit) << "car " << car << ", level " << level << ": the run ended on a hazard or a fall at x = "
                            << Car()->transform()->position().x;
    EXPECT_TRUE(run.ended) << "car " << car << ", level " << level << ": no finish in time";
}

INSTANTIATE_TEST_SUITE_P(Garage, AutopilotCars,
                         ::testing::Combine(::testing::Range(1, 6), ::testing::Range(SceneNumbering::FirstLevel, LevelsInTheBuildList() + 1)),
                         [](const auto& info) {
                             char name[24];
                             std::snprintf(name, sizeof name, "Car%dLevel%02d", std::get<0>(info.param), std::get<1>(info.param));
                             return std::string(name);
                         });

}  // namespace
#endif
