#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/flow/LevelMapPages.h"
#include "game/flow/LockedTile.h"
#include "game/keys/ProgressKeys.h"
#include "game/keys/SceneNumbering.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScript.h"

using namespace platform;

namespace {

/// The shipped level map, opened with some stored progress and driven by taps on its tiles.
class LevelMap : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = PreferenceStore::OpenInMemory();
        store_ = store.get();
        PlayerPrefs::Use(std::move(store));
        runner_.SetFrameSeconds(0.02f);
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
        const BuildEntry* map = runner_.scenes().buildList().ByName("Level Map");
        ASSERT_NE(map, nullptr);
        mapIndex_ = map->index;
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    void Open(int lastStarted, int highestStarted) {
        if (lastStarted) PlayerPrefs::SetInt(ProgressKeys::CurrentLevelNumber, lastStarted);
        if (highestStarted) PlayerPrefs::SetInt(ProgressKeys::HighestLevelStarted, highestStarted);
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(mapIndex_));
        runner_.Step(2);
    }
    /// The lock over a tile, on the shown page or the hidden one.
    GameObject* Lock(int level) {
        for (LockedTile* lock : runner_.scene().FindObjectsOfType<LockedTile>(true)) {
            if (lock->gameObject()->name == "Lock " + std::to_string(level)) return lock->gameObject();
        }
        return nullptr;
    }
    /// Taps a tile, turning to its page first, as a player would.
    void TapTile(int level) {
        LevelMapPages* pages = runner_.scene().FindObjectOfType<LevelMapPages>();
        while (pages->page() != (level - 1) / pages->TilesPerPage) {
            ASSERT_TRUE(UIScript::Click("Next Page"));
            runner_.Step(3);
        }
        ASSERT_TRUE(UIScript::Click("Level " + std::to_string(level) + " Tile")) << level;
        runner_.Step(3);
    }

    HeadlessRunner runner_;
    PreferenceStore* store_ = nullptr;
    int mapIndex_ = 0;
};

/// The build list's levels, one tile each on the map.
constexpr int kShippedLevels = 20;

struct StoredProgress {
    const char* name;
    int lastStarted;     // "Current_Level_number"
    int highestStarted;  // our own key
    int openUpTo;        // tiles 1 .. openUpTo show no lock
};

class LocksFromProgress : public LevelMap, public ::testing::WithParamInterface<StoredProgress> {};

TEST_P(LocksFromProgress, ShowALockOnEveryTileBeyondTheFurthestOpenLevel) {
    const StoredProgress& c = GetParam();
    Open(c.lastStarted, c.highestStarted);
    for (int level = 1; level <= kShippedLevels; ++level) {
        GameObject* lock = Lock(level);
        ASSERT_NE(lock, nullptr) << level;
        EXPECT_EQ(lock->activeSelf(), level > c.openUpTo) << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Progress, LocksFromProgress,
    ::testing::Values(StoredProgress{"FreshInstall", 0, 0, 1}, StoredProgress{"AfterLevel3", 3, 3, 4},
                      StoredProgress{"ReplayingAnEarlyLevelKeepsTheFurthestOpen", 2, 10, 11},
                      StoredProgress{"OnlyThePartsKeyWritten", 6, 0, 7}, StoredProgress{"LastLevelOpensAll", 20, 20, 20},
                      StoredProgress{"TheTestTrackIndexOpensAllAsItAlwaysDid", 24, 3, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelMap, StartingLevelsRecordsTheHighestSoReplayingLevelTwoLocksNothing) {
    for (int level : {1, 2, 3, 10, 2}) Progress::RecordLevelStarted(level, kShippedLevels);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentLevelNumber), 2) << "the key of the level started last";
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::HighestLevelStarted), 10);
    Progress::RecordLevelStarted(24, kShippedLevels);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::HighestLevelStarted), 10) << "the test track is no level";
    Progress::RecordLevelStarted(2, kShippedLevels);
    Open(0, 0);
    EXPECT_FALSE(Lock(11)->activeSelf());
    EXPECT_TRUE(Lock(12)->activeSelf());
}

TEST_F(LevelMap, ALockedTileShakesAndLoadsNothing) {
    Open(3, 3);
    const UIRect* tile = GameObject::Find("Level 7 Tile")->GetComponent<UIRect>();
    const Vector2 rest = tile->anchoredPosition;
    TapTile(7);
    const LockedTile* lock = Lock(7)->GetComponent<LockedTile>();
    EXPECT_TRUE(lock->shaking());
    float widest = 0.0f;
    runner_.RunUntil([&] {
        widest = std::max(widest, std::fabs(tile->anchoredPosition.x - rest.x));
        return !lock->shaking();
    }, 2.0f);
    EXPECT_GT(widest, 5.0f) << "a visible shake";
    EXPECT_EQ(tile->anchoredPosition, rest) << "back in place";
    runner_.RunFor(1.0f);
    EXPECT_EQ(runner_.scene().buildIndex(), mapIndex_) << "no level was loaded";
    EXPECT_FALSE(GameObject::Find("Loading Screen")) << "no loading screen";
    EXPECT_FALSE(store_->HasKey(ProgressKeys::LevelIndexNumber)) << "no level chosen";
}

TEST_F(LevelMap, AnOpenTileLoadsItsLevel) {
    Open(3, 3);
    TapTile(4);
    ASSERT_TRUE(runner_.RunUntil([&] { return runner_.scene().buildIndex() == 4; }, 5.0f));
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::LevelIndexNumber), 4);
}

TEST_F(LevelMap, OpensOnThePageOfTheFurthestLevelAndTurnsPages) {
    Open(12, 12);
    LevelMapPages* pages = runner_.scene().FindObjectOfType<LevelMapPages>();
    EXPECT_EQ(pages->page(), 1) << "level 13 is on the second page";
    EXPECT_EQ(GameObject::Find("Page Label")->GetComponent<Text>()->text, "2 / 2");
    EXPECT_EQ(GameObject::Find("Level 1 Tile"), nullptr) << "the first page is hidden";
    ASSERT_TRUE(UIScript::Click("Next Page"));
    runner_.Step(3);
    EXPECT_NE(GameObject::Find("Level 1 Tile"), nullptr);
    EXPECT_EQ(GameObject::Find("Level 13 Tile"), nullptr);
    ASSERT_TRUE(UIScript::Click("Previous Page"));
    runner_.Step(3);
    EXPECT_EQ(pages->page(), 1);
}

TEST_F(LevelMap, ShowsTheCoinBalanceAndGoesBackHome) {
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, 1250);
    Open(0, 0);
    EXPECT_EQ(GameObject::Find("Coins")->GetComponent<Text>()->text, "1250");
    ASSERT_TRUE(UIScript::Click("Back"));
    ASSERT_TRUE(runner_.RunUntil([&] { return runner_.scene().buildIndex() == SceneNumbering::Home; }, 5.0f));
}

}  // namespace
