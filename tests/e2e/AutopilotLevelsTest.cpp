#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/flow/finishScript.h"
#include "game/keys/SceneNumbering.h"
#include "game/track/LevelRoad.h"
#include "platform/loading/BuildList.h"
#include "platform/physics/BoxCollider.h"
#include "tests/e2e/LevelPlayer.h"
#include "tests/support/Sanitized.h"

using namespace platform;

namespace {

[[maybe_unused]] int LevelsInTheBuildList() {
    return SceneNumbering::LevelCount(BuildList::Read(std::string(CURVED_CONTENT_DIR) + "/build.json"));
}

class AutopilotLevels : public LevelPlayer, public ::testing::WithParamInterface<int> {};

// Every level of the build list, driven by its autopilot through the on-screen controls from the
// start to the finish without touching a hazard or falling off, fast enough to be a race.
TEST_P(AutopilotLevels, FinishesWithoutAHazardWithinItsTime) {
    const int level = GetParam();
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(level));
    runner_.Step(2);
    const std::string file = runner_.scenes().buildList().ByIndex(level)->file;
    const LevelRoad road = LevelRoad::Of(runner_.scene());
    if (!road.spline) GTEST_SKIP() << file << " has no road yet: a menu-only level file, nothing to drive";
    ASSERT_NE(Car(), nullptr) << "the camera placed the player's car";

    const float limit = RaceTimeLimit(road.length);
    const AutopilotRun run = RunTheAutopilot(limit);
    const Autopilot& pilot = *runner_.scene().FindObjectOfType<Autopilot>();
    const float driven = pilot.drivenSeconds();
    std::printf("[ autopilot ] level %2d  %6.1f s  (limit %5.1f s, road %6.0f m, %d resets)\n", level, driven, limit,
                road.length, pilot.resets());
    RecordProperty("autopilot_seconds", std::to_string(driven));

    EXPECT_FALSE(run.hazardHit) << file << ": the run ended on a hazard or a fall, car at " << Car()->transform()->position().x
                            << ", " << Car()->transform()->position().y << ", " << Car()->transform()->position().z;
    ASSERT_TRUE(run.ended) << file << ": no finish within " << limit << " s";
    EXPECT_FALSE(FinishArmed()) << file;
    // The finish timeline runs: the driving controls went, the celebration camera comes.
    EXPECT_FALSE(Shown("Throttle"));
    EXPECT_TRUE(runner_.RunUntil([&] { return Shown("Finish Camera"); }, finishScript::kParticlesDelay + 1.0f)) << file;
}

// Every level of the build list in the optimised build; in the sanitizer build, where a drive
// costs ten times as much, the first and the last level of each world.
#ifdef CURVED_SANITIZED
const auto kLevelsDriven = ::testing::Values(1, 5, 6, 10, 11, 15, 16, 20);
#else
const auto kLevelsDriven = ::testing::Range(SceneNumbering::FirstLevel, LevelsInTheBuildList() + 1);
#endif
INSTANTIATE_TEST_SUITE_P(BuildList, AutopilotLevels, kLevelsDriven,
                         [](const auto& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Level%02d", info.param);
                             return std::string(name);
                         });

}  // namespace
