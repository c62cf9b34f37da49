/*
 * Loads the map scene from the real build list over an in-memory preference store and checks which
 * tiles are locked, where they sit and what a tap does. The LevelMap fixture finds the scene and
 * counts the levels; a test then writes progress through Open, which also loads the map, and reads
 * locks or taps tiles by object name. Level numbers double as build indices, so a tile's level can
 * be compared directly with the scene that gets loaded. Two parameterized fixtures run the lock
 * and layout tables over the same setup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/flow/LevelMapPages.h"
#include "game/flow/LevelTile.h"
#include "game/flow/LockedTile.h"
#include "game/keys/ProgressKeys.h"
#include "game/keys/SceneNumbering.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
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
        // Taken before the move below, which leaves the local pointer empty. It does not own the
        // store and is good only while PlayerPrefs holds it, that is until TearDown.
        store_ = store.get();
        PlayerPrefs::Use(std::move(store));
        runner_.SetFrameSeconds(0.02f);
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
        const BuildEntry* map = runner_.scenes().buildList().ByName("Level Map");
        ASSERT_NE(map, nullptr);
        mapIndex_ = map->index;
        levels_ = SceneNumbering::LevelCount(runner_.scenes().buildList());
        ASSERT_GT(levels_, 12) << "the cases below need levels on a second page";
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    void Open(int lastStarted, int highestStarted) {
        // Zero leaves a key unwritten, which is how a fresh install looks, and also keeps whatever
        // the test stored beforehand. The keys are written ahead of the load so that the map
        // starts up with them in place.
        if (lastStarted) PlayerPrefs::SetInt(ProgressKeys::CurrentLevelNumber, lastStarted);
        if (highestStarted) PlayerPrefs::SetInt(ProgressKeys::HighestLevelStarted, highestStarted);
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(mapIndex_));
        runner_.Step(2);
    }
    /// The lock over a tile, on the shown page or the hidden one.
    GameObject* Lock(int level) {
        // The true argument takes in inactive objects; without it an open tile, whose lock is
        // switched off, would seem to have no lock at all.
        for (LockedTile* lock : runner_.scene().FindObjectsOfType<LockedTile>(true)) {
            if (lock->gameObject()->name == "Lock " + std::to_string(level)) return lock->gameObject();
        }
        return nullptr;
    }
    /// Taps a tile, turning to its page first, as a player would.
    void TapTile(int level) {
        LevelMapPages* pages = runner_.scene().FindObjectOfType<LevelMapPages>();
        // Levels count from 1 and pages from 0, hence the minus one: with ten tiles a page, level
        // 10 gives 9 / 10 = 0 and level 13 gives 12 / 10 = 1. Next Page wraps from the last page
        // to the first, so going forward reaches a lower page too.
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
    int levels_ = 0;  // the build list's levels, one tile each on the map
};

/// Level numbers in the table below that stand for the build list's last level and for a build
/// index past every level.
constexpr int kLastLevel = -1;
constexpr int kPastTheLevels = -2;

struct StoredProgress {
    const char* name;
    int lastStarted;     // "Current_Level_number"
    int highestStarted;  // our own key
    int openUpTo;        // tiles 1 .. openUpTo show no lock
};

class LocksFromProgress : public LevelMap, public ::testing::WithParamInterface<StoredProgress> {
protected:
    // Turns the two negative markers into real numbers once the build list is loaded; the table
    // itself is built before SetUp runs and cannot know the level count. With 20 levels, -1
    // becomes 20 and -2 becomes 24. Other numbers pass through, 0 included.
    int Number(int level) const { return level == kLastLevel ? levels_ : level == kPastTheLevels ? levels_ + 4 : level; }
};

TEST_P(LocksFromProgress, ShowALockOnEveryTileBeyondTheFurthestOpenLevel) {
    const StoredProgress& c = GetParam();
    Open(Number(c.lastStarted), Number(c.highestStarted));
    ASSERT_EQ(static_cast<int>(runner_.scene().FindObjectsOfType<LockedTile>(true).size()), levels_) << "one tile per level";
    for (int level = 1; level <= levels_; ++level) {
        GameObject* lock = Lock(level);
        ASSERT_NE(lock, nullptr) << level;
        EXPECT_EQ(lock->activeSelf(), level > Number(c.openUpTo)) << "level " << level;
    }
}

// The furthest open level is one past the higher of the two stored numbers, capped at the last
// level. Stored 2 and 10 open up to 11; 6 with no highest key opens up to 7; nothing stored opens
// level 1 alone.
INSTANTIATE_TEST_SUITE_P(
    Progress, LocksFromProgress,
    ::testing::Values(StoredProgress{"FreshInstall", 0, 0, 1}, StoredProgress{"AfterLevel3", 3, 3, 4},
                      StoredProgress{"ReplayingAnEarlyLevelKeepsTheFurthestOpen", 2, 10, 11},
                      StoredProgress{"OnlyThePartsKeyWritten", 6, 0, 7}, StoredProgress{"LastLevelOpensAll", kLastLevel, kLastLevel, kLastLevel},
                      StoredProgress{"AnIndexPastTheLevelsOpensAll", kPastTheLevels, 3, kLastLevel}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelMap, StartingLevelsRecordsTheHighestSoReplayingLevelTwoLocksNothing) {
    for (int level : {1, 2, 3, 10, 2}) Progress::RecordLevelStarted(level, levels_);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentLevelNumber), 2) << "the key of the level started last";
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::HighestLevelStarted), 10);
    Progress::RecordLevelStarted(levels_ + 4, levels_);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::HighestLevelStarted), 10) << "a scene after the levels is no level";
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentLevelNumber), 2) << "nor is it the level started last";
    Progress::RecordLevelStarted(2, levels_);
    // Two zeros write nothing, so the map opens on what RecordLevelStarted stored: a highest level
    // of 10, which opens 11 and leaves 12 locked.
    Open(0, 0);
    EXPECT_FALSE(Lock(11)->activeSelf());
    EXPECT_TRUE(Lock(12)->activeSelf());
}

TEST_F(LevelMap, ALockedTileShakesAndLoadsNothing) {
    Open(3, 3);
    const UIRect* tile = GameObject::Find("Level 7 Tile")->GetComponent<UIRect>();
    // A copy, since the shake moves the tile's own position and the test needs the resting place
    // to measure against.
    const Vector2 rest = tile->anchoredPosition;
    TapTile(7);
    const LockedTile* lock = Lock(7)->GetComponent<LockedTile>();
    EXPECT_TRUE(lock->shaking());
    float widest = 0.0f;
    // The condition doubles as a probe: it runs as the frames pass and keeps the largest sideways
    // offset until the shake ends.
    runner_.RunUntil([&] {
        widest = std::max(widest, std::fabs(tile->anchoredPosition.x - rest.x));
        return !lock->shaking();
    }, 2.0f);
    EXPECT_GT(widest, 5.0f) << "a visible shake";
    EXPECT_EQ(tile->anchoredPosition, rest) << "back in place";
    // The extra second gives a load set off by the tap time to show itself before the scene is
    // checked.
    runner_.RunFor(1.0f);
    EXPECT_EQ(runner_.scene().buildIndex(), mapIndex_) << "no level was loaded";
    EXPECT_FALSE(GameObject::Find("Loading Screen")) << "no loading screen";
    // HasKey rather than GetInt, because a missing key also reads as 0.
    EXPECT_FALSE(store_->HasKey(ProgressKeys::LevelIndexNumber)) << "no level chosen";
}

TEST_F(LevelMap, AnOpenTileLoadsItsLevel) {
    // Having started level 3 opens level 4, so the tile tapped next is the last one without a
    // lock.
    Open(3, 3);
    TapTile(4);
    ASSERT_TRUE(runner_.RunUntil([&] { return runner_.scene().buildIndex() == 4; }, 5.0f));
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::LevelIndexNumber), 4);
}

TEST_F(LevelMap, OpensOnThePageOfTheFurthestLevelAndTurnsPages) {
    Open(12, 12);
    LevelMapPages* pages = runner_.scene().FindObjectOfType<LevelMapPages>();
    const int count = static_cast<int>(pages->Pages.size());
    // Integer division rounded up: with ten tiles a page, 20 levels give 29 / 10 = 2 pages and 21
    // levels give 30 / 10 = 3.
    EXPECT_EQ(count, (levels_ + pages->TilesPerPage - 1) / pages->TilesPerPage) << "as many pages as the levels fill";
    EXPECT_EQ(pages->page(), 1) << "level 13 is on the second page";
    // The label counts pages from 1 while page() counts from 0, so page 1 reads as 2.
    EXPECT_EQ(GameObject::Find("Page Label")->GetComponent<Text>()->text, "2 / " + std::to_string(count));
    // Find by name passes over inactive objects, so a null result here means the tile's page is
    // switched off.
    EXPECT_EQ(GameObject::Find("Level 1 Tile"), nullptr) << "the first page is hidden";
    ASSERT_TRUE(UIScript::Click("Previous Page"));
    runner_.Step(3);
    EXPECT_NE(GameObject::Find("Level 1 Tile"), nullptr);
    EXPECT_EQ(GameObject::Find("Level 13 Tile"), nullptr);
    ASSERT_TRUE(UIScript::Click("Previous Page"));
    runner_.Step(3);
    EXPECT_EQ(pages->page(), count - 1) << "back from the first page wraps to the last";
    EXPECT_NE(GameObject::Find("Level " + std::to_string(levels_) + " Tile"), nullptr);
    ASSERT_TRUE(UIScript::Click("Next Page"));
    runner_.Step(3);
    EXPECT_EQ(pages->page(), 0) << "and on from the last to the first";
}

struct TilePlace {
    int level;
    Vector2 landscape;       // the tile's centre on a wide screen, reference pixels from the middle
    Vector2 portraitOffset;  // added on a tall one
    const char* world;
    Color color;
};

class TilePlaces : public LevelMap, public ::testing::WithParamInterface<TilePlace> {};

// The tiles are made from one template, placed on their page's grid: where the twenty hand-placed
// tiles were, with their world's name and colour.
TEST_P(TilePlaces, SitOnTheirPagesGridWithTheirWorld) {
    const TilePlace& c = GetParam();
    Open(0, 0);
    GameObject* tile = nullptr;
    // Goes through the inactive tiles as well, because the map opens on the first page and some
    // rows of the table sit on the second.
    for (LevelTile* each : runner_.scene().FindObjectsOfType<LevelTile>(true)) {
        if (each->gameObject()->name == "Level " + std::to_string(c.level) + " Tile") tile = each->gameObject();
    }
    ASSERT_NE(tile, nullptr);
    const UIRect* rect = tile->GetComponent<UIRect>();
    EXPECT_EQ(rect->anchoredPosition, c.landscape);
    EXPECT_EQ(rect->portraitOffset, c.portraitOffset);
    EXPECT_EQ(tile->GetComponent<LevelTile>()->World->text, c.world);
    EXPECT_EQ(tile->GetComponent<LevelTile>()->Number->text, std::to_string(c.level));
    const Color shown = tile->GetComponent<Image>()->color;
    EXPECT_NEAR(shown.r, c.color.r, 1e-6f);
    EXPECT_NEAR(shown.g, c.color.g, 1e-6f);
    EXPECT_NEAR(shown.b, c.color.b, 1e-6f);
    LevelMapPages* pages = runner_.scene().FindObjectOfType<LevelMapPages>();
    // Counted from 0 to index Pages; the failure message adds one to name the page as a player
    // would.
    const auto page = static_cast<size_t>((c.level - 1) / pages->TilesPerPage);
    ASSERT_LT(page, pages->Pages.size());
    EXPECT_EQ(tile->transform()->parent()->gameObject(), pages->Pages[page].get()) << "on page " << page + 1;
}

// On a wide screen a page has five columns 180 apart, from -360 to 360, and two rows at 95 and
// -95: level 7 is second in the lower row, so x is -360 + 180 = -180. Adding the portrait offset
// gives two columns at -95 and 95 and rows 160 apart from 260 down: level 7 lands at (-180 + 85,
// -95 - 125) = (-95, -220), first in the fourth row. Level 13 takes the third place of its own
// page.
INSTANTIATE_TEST_SUITE_P(
    Grid, TilePlaces,
    ::testing::Values(TilePlace{1, {-360, 95}, {265, 165}, "MEADOW", {0.22f, 0.6f, 0.3f, 1}},
                      TilePlace{5, {360, 95}, {-455, -155}, "MEADOW", {0.22f, 0.6f, 0.3f, 1}},
                      TilePlace{7, {-180, -95}, {85, -125}, "DESERT", {0.88f, 0.52f, 0.18f, 1}},
                      TilePlace{10, {360, -95}, {-265, -285}, "DESERT", {0.88f, 0.52f, 0.18f, 1}},
                      TilePlace{13, {0, 95}, {-95, 5}, "SNOW", {0.36f, 0.62f, 0.86f, 1}},
                      TilePlace{16, {-360, -95}, {455, 35}, "CITY", {0.42f, 0.3f, 0.7f, 1}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(LevelMap, ShowsTheCoinBalanceAndGoesBackHome) {
    // Stored before the map opens, so the label has to pick up the balance as the scene starts.
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, 1250);
    Open(0, 0);
    EXPECT_EQ(GameObject::Find("Coins")->GetComponent<Text>()->text, "1250");
    ASSERT_TRUE(UIScript::Click("Back"));
    ASSERT_TRUE(runner_.RunUntil([&] { return runner_.scene().buildIndex() == SceneNumbering::Home; }, 5.0f));
}

}  // namespace
