#include <gtest/gtest.h>

#include <string>

#include "game/flow/RaceClock.h"
#include "game/keys/LevelRecords.h"
#include "game/keys/SceneNumbering.h"
#include "game/keys/SettingsKeys.h"
#include "game/replay/GhostCar.h"
#include "game/replay/GhostStore.h"
#include "game/replay/RunRecorder.h"
#include "tests/e2e/LevelPlayer.h"

using namespace platform;

namespace {

/// A one-pose ghost of level `ghostLevel`, `steps` long, stored as level 1's, with level 1's best
/// at 20 s (1000 steps).
void StoreGhostWithTheBest(int ghostLevel, uint32_t steps) {
    RunRecord ghost;
    ghost.levelNumber = ghostLevel;
    ghost.finishSteps = steps;
    ghost.poses.push_back({{0, 1, 0}, Quaternion::identity()});
    GhostStore::Save(1, ghost.Encode());
    PlayerPrefs::SetInt(LevelRecords::BestTimeKey(1), 20000);
}

class GhostRun : public LevelPlayer {
protected:
    void SetUp() override {
        LevelPlayer::SetUp();
        GhostStore::ForgetInMemory();
    }
    void TearDown() override {
        GhostStore::ForgetInMemory();
        LevelPlayer::TearDown();
    }

    /// Level 1 from its start to the coin panel under the autopilot; the run it kept.
    RunRecord FinishLevelOne() {
        EXPECT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::LevelName(1)));
        runner_.Step(2);
        DriveToTheFinish();
        RunRecord run = runner_.scene().FindObjectOfType<RunRecorder>()->record();
        EXPECT_TRUE(Tap("Coin Panel Restart", 8.0f));
        EXPECT_TRUE(runner_.RunUntil(
            [&] {
                const RaceClock* clock = runner_.scene().FindObjectOfType<RaceClock>();
                return clock && !clock->finished() && Car();
            },
            10.0f));
        return run;
    }

    GameObject* Ghost() { return runner_.scene().Find("Ghost"); }
};

// A best run leaves its ghost: on the next try a see-through copy of the car drives that run,
// pose for pose on the race clock, ahead of a player who waits at the start. Drawn and saved as
// level01_ghost.png.
TEST_F(GhostRun, TheNextTryShowsTheBestRunDrivenByItsGhost) {
    const RunRecord best = FinishLevelOne();
    ASSERT_GT(best.poses.size(), 100u);
    const std::optional<std::string> stored = GhostStore::Load(1);
    ASSERT_TRUE(stored) << "the first finish is a best, and leaves a ghost";
    EXPECT_LT(stored->size(), 64u * 1024u);
    GameObject* ghost = Ghost();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->GetComponentsInChildren<Rigidbody>(true).size(), 0u) << "a ghost touches nothing";

    // The player sits at the start; the ghost drives off on the clock, pose for pose.
    const RaceClock& clock = *runner_.scene().FindObjectOfType<RaceClock>();
    const auto expectOnItsRun = [&](const char* when) {
        const PoseSample expected = *best.PoseAt(clock.steps() * 0.02);
        EXPECT_LT((ghost->transform()->position() - expected.position).magnitude(), 1e-3f) << when;
    };
    runner_.RunFor(1.6f);
    expectOnItsRun("drawn");
    // Drawn: the see-through car pulls away up the road ahead of the waiting one.
    const ScreenShot shot = Take("level01_ghost");
    runner_.RunFor(4.0f);
    expectOnItsRun("later");
    EXPECT_GT((ghost->transform()->position() - Car()->transform()->position()).magnitude(), 30.0f) << "the ghost is ahead";
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    EXPECT_GT(shot.Colours(), 40u);
}

// Without a ghost to show, or told not to, the level shows none; a ghost that cannot be read is
// left out and the level plays.
TEST_F(GhostRun, NoGhostWhenTheSettingIsOffTheStoreHoldsNoneOrItIsDamaged) {
    const struct {
        const char* what;
        void (*arrange)();
    } cases[] = {
        {"no ghost stored", [] {}},
        {"ghosts turned off", [] { PlayerPrefs::SetInt(SettingsKeys::GhostsOff, 1); }},
        {"damaged", [] { GhostStore::Save(1, std::string("CRUN\x01\x00garbage", 13)); }},
        {"another level's", [] { StoreGhostWithTheBest(2, 1000); }},
        {"not the best run's", [] { StoreGhostWithTheBest(1, 1500); }},
    };
    for (const auto& c : cases) {
        GhostStore::ForgetInMemory();
        PlayerPrefs::SetInt(SettingsKeys::GhostsOff, 0);
        PlayerPrefs::SetInt(LevelRecords::BestTimeKey(1), 0);
        c.arrange();
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::LevelName(1)));
        runner_.Step(5);
        EXPECT_EQ(Ghost(), nullptr) << c.what;
        EXPECT_NE(Car(), nullptr) << c.what << ": the level plays";
    }
    // The same store with a ghost that fits shows it.
    GhostStore::ForgetInMemory();
    StoreGhostWithTheBest(1, 1000);
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::LevelName(1)));
    runner_.Step(5);
    EXPECT_NE(Ghost(), nullptr);
}

}  // namespace
