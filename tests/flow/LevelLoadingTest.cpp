/*
 * Presses the buttons that move the game between scenes and measures, in game seconds from the
 * press, when the loading screen shows, when the load starts and which scene takes over. The
 * LevelChain fixture supplies the runner and the loading screen, and a Ref to the pressed loader
 * turning empty is the sign that its scene has been replaced. Later tests sample the loading bar
 * frame by frame, press twice, and check the build-index arithmetic with no scene running.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>

#include "game/flow/Load_Levels.h"
#include "game/keys/SceneNumbering.h"
#include "platform/loading/BuildList.h"
#include "game/ads/GoogleAdMobController.h"
#include "platform/app/HeadlessRunner.h"
#include "tests/flow/LevelChain.h"

using namespace platform;

namespace {

/// The finish panel's home button rides the same two-stage loader; it lives with the finish
/// sequence, so the test drives the loader directly.
class HomeButton : public TwoStageLoader {
public:
    void Home() { StartCoroutine(FirstStage(0.5f, LoadTarget::Home)); }
};

enum class Press { Skip, Restart, Home };

// Both times are seconds after the press and mark the earliest moment allowed; the test adds the
// tolerance for frames itself.
struct LoaderCase {
    const char* name;
    Press press;
    int startScene;
    double loadingScreenAt;
    double loadStartsAt;
    int expectedScene;
    int expectedAdRequest;
};

class LoaderTimings : public LevelChain, public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(LoaderTimings, ShowsTheLoadingScreenAndLoadsOnSchedule) {
    const LoaderCase& c = GetParam();
    Ref<TwoStageLoader> menu;
    if (c.press == Press::Home) {
        const Ref<HomeButton> home = StartIn<HomeButton>(c.startScene);
        runner_.Step();
        home->Home();
        menu = home;
    } else {
        const Ref<Load_Levels> inRace = StartIn<Load_Levels>(c.startScene);
        runner_.Step();
        c.press == Press::Skip ? inRace->Skip_it() : inRace->Restart();
        menu = inRace;
    }
    const double pressedAt = runner_.engine().clock().time;  // presses land between frames
    EXPECT_EQ(GoogleAdMobController::adcounter, c.expectedAdRequest);

    const double frame = runner_.frameSeconds();
    const double shown = SecondsUntil([&] { return loadingScreen_ && loadingScreen_->activeSelf(); }, pressedAt);
    EXPECT_GE(shown, c.loadingScreenAt);
    // The screen appears on the first frame at or after its time, so up to one frame late; the
    // 1e-6 absorbs rounding in the summed frame times.
    EXPECT_LT(shown, c.loadingScreenAt + frame + 1e-6);

    // A loader that is already gone counts as started, otherwise a load finishing between two
    // looks would be missed. The window below is two frames wide because the load comes after two
    // stages, and each can run over by part of a frame.
    const double started = SecondsUntil([&] { return !menu || menu->isLoading(); }, pressedAt);
    EXPECT_GE(started, c.loadStartsAt);
    EXPECT_LT(started, c.loadStartsAt + 2 * frame + 1e-6);

    // The level keeps running behind the loading screen until the new scene replaces it.
    EXPECT_EQ(runner_.scene().buildIndex(), c.startScene);
    ASSERT_TRUE(runner_.RunUntil([&] { return !menu; }, 1.0f));
    EXPECT_EQ(runner_.scene().buildIndex(), c.expectedScene);
    EXPECT_NE(runner_.scene().Find("Marker"), nullptr);
}

// A skip moves one index up, and from kChainLevels it goes to 1, not 0, since index 0 is the home
// scene. Restart and home use the shorter times and expect no ad request.
INSTANTIATE_TEST_SUITE_P(
    InRaceMenu, LoaderTimings,
    ::testing::Values(LoaderCase{"SkipFrom5", Press::Skip, 5, 2.0, 2.6, 6, 1},
                      LoaderCase{"SkipToTheLastLevel", Press::Skip, kChainLevels - 1, 2.0, 2.6, kChainLevels, 1},
                      LoaderCase{"SkipFromLastLevelWrapsToFirst", Press::Skip, kChainLevels, 2.0, 2.6, 1, 1},
                      LoaderCase{"RestartReloadsTheActiveScene", Press::Restart, 7, 0.5, 1.5, 7, 0},
                      LoaderCase{"HomeLoadsSceneZero", Press::Home, 12, 0.5, 1.5, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

/// Notes the bar's value after every frame's updates, as the player would see it drawn.
class BarWatcher : public Behaviour {
public:
    Ref<Slider> bar;
    // Points at a vector owned by the test, which has to set it before the first frame and keep it
    // alive as long as this component runs.
    std::vector<float>* seen = nullptr;
    void LateUpdate() override { seen->push_back(bar->value); }
};

TEST_F(LevelChain, LoadingBarFollowsTheLoadUntilItIsDone) {
    const Ref<Load_Levels> menu = StartIn<Load_Levels>(3);
    runner_.Step();
    const Ref<Slider> bar = GameObject::Create("Loading Bar")->AddComponent<Slider>();
    menu->loadingBar = bar;
    std::vector<float> seen;
    auto* watcher = GameObject::Create("Watcher")->AddComponent<BarWatcher>();
    watcher->bar = bar;
    watcher->seen = &seen;
    menu->Skip_it();
    ASSERT_TRUE(runner_.RunUntil([&] { return !menu; }, 5.0f));
    EXPECT_EQ(runner_.scene().buildIndex(), 4);
    ASSERT_FALSE(seen.empty());
    // The first sample falls in the frame after the press, while the loader still waits before its
    // load, so the bar has not moved yet.
    EXPECT_EQ(seen.front(), 0.0f);
    EXPECT_GT(seen.back(), 0.0f) << "the bar moved while the load ran";
    EXPECT_LE(seen.back(), 1.0f);
    // Equal neighbours pass, so frames without progress are fine; a step backwards fails.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(LevelChain, PressingTwiceStartsTwoLoadersAndEndsInTheNextScene) {
    // The menu does not guard against a second press; both loaders run and the game still lands
    // one scene further, not two.
    const Ref<Load_Levels> menu = StartIn<Load_Levels>(8);
    runner_.Step();
    menu->Skip_it();
    runner_.Step(10);
    menu->Skip_it();
    ASSERT_TRUE(runner_.RunUntil([&] { return runner_.scene().buildIndex() != 8; }, 5.0f));
    EXPECT_EQ(runner_.scene().buildIndex(), 9);
}

// The second argument is the number of levels: 20 of 20 wraps to 1, while 20 of 21 goes on to 21.
// Home, index 0, leads to level 1.
TEST(SceneNumbering, NextWrapsAfterTheLastLevel) {
    EXPECT_EQ(SceneNumbering::Next(0, 20), 1);
    EXPECT_EQ(SceneNumbering::Next(1, 20), 2);
    EXPECT_EQ(SceneNumbering::Next(19, 20), 20);
    EXPECT_EQ(SceneNumbering::Next(20, 20), 1);
    EXPECT_EQ(SceneNumbering::Next(20, 21), 21);
    EXPECT_EQ(TargetBuildIndex(LoadTarget::Next, 21, 21), 1);
    EXPECT_EQ(TargetBuildIndex(LoadTarget::Home, 12, 20), 0);
    EXPECT_EQ(TargetBuildIndex(LoadTarget::Restart, 12, 20), 12);
}

struct LevelCountCase {
    const char* name;
    std::vector<std::string> scenes;  // build-list names from index 0
    int levels;
};

class SceneNumberingLevelCount : public ::testing::TestWithParam<LevelCountCase> {};

TEST_P(SceneNumberingLevelCount, CountsTheLevelEntriesAfterHome) {
    std::vector<BuildEntry> entries;
    // The index and path are the same for each entry, so only the names and their order can decide
    // the count.
    for (const std::string& name : GetParam().scenes) entries.push_back({-1, name, "scenes/x.json"});
    EXPECT_EQ(SceneNumbering::LevelCount(BuildList(entries)), GetParam().levels);
}

// Counting begins after Home and stops at the first name that is not the next level: with Level 1
// followed by Level 3 the count is 1.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneNumberingLevelCount,
    ::testing::Values(LevelCountCase{"LevelsThenDemos", {"Home", "Level 1", "Level 2", "Level 3", "Kart Race", "Garage"}, 3},
                      LevelCountCase{"ATwentyFirstLevel", [] {
                                         std::vector<std::string> names{"Home"};
                                         for (int i = 1; i <= 21; ++i) names.push_back("Level " + std::to_string(i));
                                         names.push_back("Garage");
                                         return names;
                                     }(), 21},
                      LevelCountCase{"AGapEndsTheLevels", {"Home", "Level 1", "Level 3"}, 1},
                      LevelCountCase{"NoLevels", {"Home", "Garage"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
