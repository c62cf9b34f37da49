/*
 * Tests the older level screen, which hides lock images according to the level started last and
 * loads a chosen level, and the marker components that store a fixed number when their scene
 * starts. The scenes, runner and loading screen come from LevelChain.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/flow/LevelMarker.h"
#include "game/keys/ProgressKeys.h"
#include "game/flow/level_selection.h"
#include "tests/flow/LevelChain.h"

using namespace platform;

namespace {

constexpr int kLocks = 6;

struct LockCase {
    const char* name;
    std::vector<int> levelsStarted;  // build indices written to "Current_Level_number", in order
    int locksRemoved;                // lock images 0 .. locksRemoved-1 are gone, the rest stay
};

class LockUpdate : public LevelChain, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockUpdate, RemovesTheLocksUpToTheLevelStartedLast) {
    const LockCase& c = GetParam();
    // Each write replaces the one before, so only the last level in the list counts.
    for (int level : c.levelsStarted) PlayerPrefs::SetInt(ProgressKeys::CurrentLevelNumber, level);
    const Ref<level_selection> screen = StartIn<level_selection>(0);
    std::vector<Ref<GameObject>> locks;
    for (int i = 0; i < kLocks; ++i) locks.push_back(GameObject::Create("Lock " + std::to_string(i)));
    // Filled in before the first frame, in which the screen goes through the images and switches
    // them off.
    screen->Lock_imgs = locks;
    runner_.Step();
    for (int i = 0; i < kLocks; ++i) {
        EXPECT_EQ(locks[i]->activeSelf(), i >= c.locksRemoved) << "lock " << i;
    }
}

// Locks 0 up to the stored number go, one more than the number itself: 5 then 2 leaves 2 stored
// and removes three. A stored 20 reaches past the six images and removes just those six.
INSTANTIATE_TEST_SUITE_P(
    Progress, LockUpdate,
    ::testing::Values(LockCase{"FreshInstall", {}, 1}, LockCase{"AfterLevel3", {3}, 4},
                      LockCase{"StartingAnEarlierLevelLocksAgain", {5, 2}, 3},
                      LockCase{"AtOrBeyondTheLastLockRemovesAll", {kLocks - 1}, kLocks},
                      LockCase{"FarBeyond", {20}, kLocks}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelChain, SelectLevelShowsTheLoadingScreenRecordsTheChoiceAndLoadsIt) {
    const Ref<level_selection> screen = StartIn<level_selection>(0);
    runner_.Step();
    screen->Select_Level(7);
    // No frame has run since the call, so the screen and the stored choice must be in place when
    // Select_Level returns.
    EXPECT_TRUE(loadingScreen_->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::LevelIndexNumber), 7);
    ASSERT_TRUE(runner_.RunUntil([&] { return !screen; }, 1.0f));
    EXPECT_EQ(runner_.scene().buildIndex(), 7);
}

TEST_F(LevelChain, LevelMarkersWriteTheirConstantWhenTheSceneStarts) {
    const struct {
        const char* type;
        // The number stored is not simply the one in the type name less one: level_6 stores 5 but
        // level_7 stores 8.
        int value;
    } markers[] = {{"level_1", 0}, {"level_6", 5}, {"level_7", 8}, {"level_12", 13}};
    for (const auto& marker : markers) {
        // Loading the scene afresh clears away the marker of the previous round.
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(1));
        GameObject::Create("Marker")->AddComponent(*TypeRegistry::Instance().Find(marker.type));
        runner_.Step();
        EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::Level), marker.value) << marker.type;
    }
}

}  // namespace
