#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/flow/RaceClock.h"
#include "game/flow/finishScript.h"
#include "game/keys/SceneNumbering.h"
#include "game/track/LevelRoad.h"
#include "platform/loading/BuildList.h"
#include "platform/physics/BoxCollider.h"
#include "tests/e2e/LevelPlayer.h"
#include "tests/support/Sanitized.h"

using namespace platform;

namespace {

BuildList ShippedBuildList() { return BuildList::Read(std::string(CURVED_CONTENT_DIR) + "/build.json"); }

[[maybe_unused]] int LevelsInTheBuildList() { return SceneNumbering::LevelCount(ShippedBuildList()); }

/// The world template a level's scene file places, as text ("" when it places none).
std::string WorldOf(const BuildList& list, int level) {
    std::ifstream in(std::string(CURVED_CONTENT_DIR) + "/" + list.ByIndex(level)->file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string scene = text.str();
    const size_t at = scene.find("templates/level_kit/world_");
    return at == std::string::npos ? "" : scene.substr(at, scene.find('"', at) - at);
}

/// The first and the last level of each run of levels in one world.
[[maybe_unused]] std::vector<int> FirstAndLastOfEachWorld() {
    const BuildList list = ShippedBuildList();
    const int levels = SceneNumbering::LevelCount(list);
    std::vector<int> picked;
    std::string previous;
    for (int level = SceneNumbering::FirstLevel; level <= levels; ++level) {
        const std::string world = WorldOf(list, level);
        if (level == SceneNumbering::FirstLevel || world != previous) {
            if (!picked.empty() && picked.back() != level - 1) picked.push_back(level - 1);
            picked.push_back(level);
        }
        previous = world;
    }
    if (!picked.empty() && picked.back() != levels) picked.push_back(levels);
    return picked;
}

class AutopilotLevels : public LevelPlayer, public ::testing::WithParamInterface<int> {};

// Every level of the build list, driven by its autopilot through the on-screen controls from the
// start to the finish without touching a hazard or falling off, fast enough to be a race.
TEST_P(AutopilotLevels, FinishesWithoutAHazardWithinItsTime) {
    const int level = GetParam();
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::LevelName(level)));
    runner_.Step(2);
    const std::string file = runner_.scenes().buildList().ByIndex(level)->file;
    const LevelRoad road = LevelRoad::Of(runner_.scene());
    if (!road.spline) GTEST_SKIP() << file << " has no road yet: a menu-only level file, nothing to drive";
    ASSERT_NE(Car(), nullptr) << "the camera placed the player's car";

    const float limit = RaceTimeLimit(road.length);
    const AutopilotRun run = RunTheAutopilot(limit);
    const Autopilot& pilot = *runner_.scene().FindObjectOfType<Autopilot>();
    const float driven = pilot.drivenSeconds();
    // The finish time to the last bit and where the car stands then: scripts/test-arm64 compares
    // these lines between architectures.
    const Vector3 at = Car()->transform()->position();
    std::printf("[ autopilot ] level %2d  %6.1f s  (limit %5.1f s, road %6.0f m, %d resets)  exactly %.9g s, car at (%a, %a, %a)\n", level,
                driven, limit, road.length, pilot.resets(), driven, at.x, at.y, at.z);
    RecordProperty("autopilot_seconds", std::to_string(driven));

    EXPECT_FALSE(run.hazardHit) << file << ": the run ended on a hazard or a fall, car at " << Car()->transform()->position().x
                            << ", " << Car()->transform()->position().y << ", " << Car()->transform()->position().z;
    ASSERT_TRUE(run.ended) << file << ": no finish within " << limit << " s";
    EXPECT_FALSE(FinishArmed()) << file;
    // The finish timeline runs: the driving controls went, the celebration camera comes.
    EXPECT_FALSE(Shown("Throttle"));
    EXPECT_TRUE(runner_.RunUntil([&] { return Shown("Finish Camera"); }, finishScript::kParticlesDelay + 1.0f)) << file;

    // The level's star times come from this drive with the free car: its pace earns three stars,
    // and the three-star time asks no more than a few percent slower than it, the two-star time
    // a fifth. A level whose autopilot got slower or faster needs its times measured again
    // (tools/levelgen's table of autopilot times).
    const RaceClock* clock = runner_.scene().FindObjectOfType<RaceClock>();
    ASSERT_NE(clock, nullptr);
    ASSERT_TRUE(clock->finished());
    const float seconds = static_cast<float>(clock->milliseconds()) / 1000.0f;
    std::printf("[ race clock ] level %2d  %7.2f s\n", level, seconds);
    ASSERT_EQ(clock->StarTimes.size(), 2u) << file << " has no star times";
    EXPECT_EQ(clock->earnedStars(), 3) << file << ": the autopilot took " << seconds << " s, three stars ask "
                                       << clock->StarTimes[0] << " s";
    EXPECT_LE(clock->StarTimes[0], seconds * 1.08f) << file << ": the autopilot took " << seconds << " s";
    EXPECT_NEAR(clock->StarTimes[1] / clock->StarTimes[0], 1.20f / 1.05f, 0.01f) << file;
}

// Every level of the build list in the optimised build; in the sanitizer build, where a drive
// costs ten times as much, the first and the last level of each world.
#ifdef CURVED_SANITIZED
const auto kLevelsDriven = ::testing::ValuesIn(FirstAndLastOfEachWorld());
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
