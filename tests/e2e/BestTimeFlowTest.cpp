#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/flow/LevelTile.h"
#include "game/flow/RaceClock.h"
#include "game/keys/LevelRecords.h"
#include "game/keys/SceneNumbering.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/LevelPlayer.h"

using namespace platform;

namespace {

constexpr int kLevel = 1;

std::string TextOf(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    return object ? object->GetComponent<Text>()->text : "";
}

/// Stars drawn lit among `names`, by their colour against the component's lit colour.
template <typename Component>
int LitStars(const std::vector<std::string>& names, const Component& owner) {
    int lit = 0;
    for (const std::string& name : names) {
        GameObject* star = GameObject::Find(name);
        EXPECT_NE(star, nullptr) << name;
        if (star && star->GetComponent<Image>()->color == owner.Lit_star) ++lit;
    }
    return lit;
}

class BestTimeFlow : public LevelPlayer {
protected:
    void SetUp() override {
        LevelPlayer::SetUp();
        folder_ = std::filesystem::temp_directory_path() / ("curved-best-time-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        PlayerPrefs::Use(PreferenceStore::Open(folder_ / "prefs.sqlite"));
        PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(0), 1);
    }
    void TearDown() override {
        LevelPlayer::TearDown();
        std::filesystem::remove_all(folder_);
    }

    /// From the level map's tile of level 1 to its level-complete panel, the autopilot driving
    /// after sitting at the start for `idleSeconds`; the run's clock.
    const RaceClock& RaceLevelOne(float idleSeconds) {
        // A fresh run of the level: its clock has not stopped (a restart reloads the same scene).
        EXPECT_TRUE(runner_.RunUntil(
            [&] {
                const RaceClock* clock = runner_.scene().FindObjectOfType<RaceClock>();
                return runner_.scene().name() == SceneNumbering::LevelName(kLevel) && clock && !clock->finished() && Car();
            },
            10.0f));
        runner_.Step(2);
        runner_.RunFor(idleSeconds);
        DriveToTheFinish();
        EXPECT_TRUE(runner_.RunUntil([&] { return Shown("Coin Panel"); }, 8.0f));
        const RaceClock* clock = runner_.scene().FindObjectOfType<RaceClock>();
        EXPECT_NE(clock, nullptr);
        // The stars count in one by one.
        EXPECT_TRUE(runner_.RunUntil([&] { return clock->starsShown() == clock->earnedStars(); }, 3.0f));
        return *clock;
    }

    /// The level map: level 1's tile with `best` and three stars, level 2's with nothing, and the
    /// total of three.
    void ExpectTheMapShows(int best, const std::string& when) {
        EXPECT_EQ(TextOf("Level 1 Best"), LevelRecords::FormatTime(best)) << when;
        GameObject* tile = GameObject::Find("Level 1 Tile");
        ASSERT_NE(tile, nullptr);
        const LevelTile& face = *tile->GetComponent<LevelTile>();
        EXPECT_EQ(LitStars({"Level 1 Star 1", "Level 1 Star 2", "Level 1 Star 3"}, face), 3) << when;
        EXPECT_EQ(LitStars({"Level 2 Star 1", "Level 2 Star 2", "Level 2 Star 3"}, face), 0) << when;
        EXPECT_EQ(TextOf("Level 2 Best"), "") << when;
        EXPECT_EQ(TextOf("Star Total"), "3 / " + std::to_string(3 * SceneNumbering::LevelCount(runner_.scenes().buildList())))
            << when;
    }

    std::filesystem::path folder_;
};

// A player finishes level 1, restarts it from the panel and finishes faster: the panel shows the
// new time beside the one it beat, "NEW BEST!" and the stars; the map's tile shows the best time
// and the stars, and still does after a relaunch on the same data folder.
TEST_F(BestTimeFlow, ASecondFasterFinishIsANewBestTheMapShowsAfterARelaunch) {
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately("Level Map"));
    runner_.Step(2);
    EXPECT_EQ(TextOf("Level 1 Best"), "") << "no finish yet";
    ASSERT_TRUE(Tap("Level 1 Tile"));

    const RaceClock& first = RaceLevelOne(4.0f);
    const int firstTime = first.milliseconds();
    EXPECT_EQ(TextOf("Run Time"), "TIME " + LevelRecords::FormatTime(firstTime));
    EXPECT_EQ(TextOf("Best Time"), "FIRST FINISH");
    EXPECT_TRUE(Shown("New Best"));
    EXPECT_EQ(PlayerPrefs::GetInt(LevelRecords::BestTimeKey(kLevel)), firstTime);
    const int firstStars = first.earnedStars();
    EXPECT_LT(firstStars, 3) << "four seconds sitting at the start costs the top star";
    EXPECT_EQ(LitStars({"Star 1", "Star 2", "Star 3"}, first), firstStars);

    ASSERT_TRUE(Tap("Coin Panel Restart"));
    const RaceClock& second = RaceLevelOne(0.0f);
    const int secondTime = second.milliseconds();
    ASSERT_LT(secondTime, firstTime);
    EXPECT_EQ(TextOf("Run Time"), "TIME " + LevelRecords::FormatTime(secondTime));
    EXPECT_EQ(TextOf("Best Time"), "WAS " + LevelRecords::FormatTime(firstTime));
    EXPECT_TRUE(Shown("New Best"));
    EXPECT_EQ(second.earnedStars(), 3) << "the autopilot's own pace earns three stars";
    EXPECT_EQ(LitStars({"Star 1", "Star 2", "Star 3"}, second), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(LevelRecords::BestTimeKey(kLevel)), secondTime);
    EXPECT_EQ(PlayerPrefs::GetInt(LevelRecords::StarsKey(kLevel)), 3);

    ASSERT_TRUE(Tap("Coin Panel Home"));
    ASSERT_TRUE(ReachScene("Home"));
    ASSERT_TRUE(Tap("Play"));
    ASSERT_TRUE(ReachScene("Level Map"));
    runner_.Step(2);
    ExpectTheMapShows(secondTime, "after the runs");

    // A relaunch: this process lets go of the store as the game does at quit, and a new process
    // of this test program opens the map on the same data folder.
    PlayerPrefs::Sync();
    PlayerPrefs::Use(nullptr);
    const std::string command = "CURVED_RELAUNCH_FOLDER='" + folder_.string() + "' CURVED_RELAUNCH_BEST=" +
                                std::to_string(secondTime) + " '" + std::filesystem::read_symlink("/proc/self/exe").string() +
                                "' --gtest_also_run_disabled_tests --gtest_filter=BestTimeFlow.DISABLED_RelaunchedMapShowsTheRecords 2>&1";
    FILE* child = ::popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, child)) output += buffer;
    EXPECT_EQ(::pclose(child), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

// The second half of the test above, in a process of its own: it runs only when that test starts
// it, with the data folder and the best time to find.
TEST_F(BestTimeFlow, DISABLED_RelaunchedMapShowsTheRecords) {
    const char* folder = std::getenv("CURVED_RELAUNCH_FOLDER");
    const char* best = std::getenv("CURVED_RELAUNCH_BEST");
    ASSERT_TRUE(folder && best) << "started only by ASecondFasterFinishIsANewBestTheMapShowsAfterARelaunch";
    PlayerPrefs::Use(PreferenceStore::Open(std::filesystem::path(folder) / "prefs.sqlite"));
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately("Level Map"));
    runner_.Step(2);
    ExpectTheMapShows(std::atoi(best), "after a relaunch");
}

}  // namespace
