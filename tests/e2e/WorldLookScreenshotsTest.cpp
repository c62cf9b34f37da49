/*
 * Checks pictures of five driven levels and of the level map by measuring colours where each part
 * of the view should be. The rectangles are tied to a frame 1280 wide, which is asserted before
 * they are used. For a level the sky is compared with the colours of its own active SkyLook, so
 * one test serves levels with different skies. For the map, progress and coins are stored before
 * the scene loads.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/keys/SceneNumbering.h"
#include "platform/render/SkyLook.h"
#include "tests/e2e/LevelColours.h"
#include "tests/e2e/LevelPlayer.h"
#include "tests/support/ScreenShot.h"

using namespace platform;

namespace {

class WorldLook : public LevelPlayer, public ::testing::WithParamInterface<int> {};

TEST_P(WorldLook, ALevelWhileDrivingShowsSkyRoadSceneryAndTheHud) {
    const int level = GetParam();
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::LevelName(level)));
    runner_.Step(2);
    if (!GameObject::Find("Road")) GTEST_SKIP() << "level " << level << " has no road yet";
    // The condition is never true, so the drive lasts the full four seconds.
    DriveUntil([] { return false; }, 4.0f);
    char name[32];
    std::snprintf(name, sizeof name, "look_level%02d", level);
    const ScreenShot shot = Take(name);
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    ASSERT_EQ(shot.width, 1280);
    const SkyLook* sky = SkyLook::Active();
    ASSERT_NE(sky, nullptr);
    EXPECT_GT(shot.Colours(), 80u) << "not a flat picture";
    // Between the buttons of the top bar and the horizon: the sky's own gradient.
    const Rgb zenith = Bytes(sky->zenithColor), horizon = Bytes(sky->horizonColor);
    // A pixel counts as sky when its distance from the gradient between the two sky colours is
    // under 45, which leaves room for small differences in drawing. Half of the strip must match.
    EXPECT_GT(shot.Share(470, 115, 1020, 135, [&](int r, int g, int b) {
        const unsigned char p[3] = {static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b)};
        return FromGradient(p, zenith, horizon) < 45.0f;
    }), 0.5) << "the sky";
    // Left of the car and below it on the screen: the taller cars cover the road just ahead, a
    // barrier being passed may stand beside the car and its brake lights tint the road behind it.
    EXPECT_GT(shot.Share(330, 430, 430, 470, Grey), 0.5) << "the road beside the car";
    // The two sides are added together, so a bare stretch on one side can be made up by the other.
    EXPECT_GT(Varied(shot, 0, 140, 380, 330) + Varied(shot, 900, 140, 1280, 330), 0.08) << "scenery beside the road";
    EXPECT_GT(shot.Share(1045, 25, 1095, 75, Gold), 0.4) << "the HUD's coin counter";
    EXPECT_GT(shot.Share(540, 480, 740, 690, White), 0.01) << "the tachometer's marks";
}

INSTANTIATE_TEST_SUITE_P(Levels, WorldLook, ::testing::Values(1, 5, 10, 15, 20),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

class LevelMapLook : public LevelPlayer {};

TEST_F(LevelMapLook, ShowsTilesLocksCoinsAndTheSky) {
    const BuildEntry* map = runner_.scenes().buildList().ByName("Level Map");
    ASSERT_NE(map, nullptr);
    // With 3 stored, tiles 1 to 4 are expected open and tile 5 locked, so the checks below depend
    // on this number.
    PlayerPrefs::SetInt(ProgressKeys::CurrentLevelNumber, 3);
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, 480);
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(map->index));
    runner_.Step(2);
    const ScreenShot shot = Take("look_level_map");
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    ASSERT_EQ(shot.width, 1280);
    EXPECT_GT(shot.Share(400, 5, 880, 20, [](int r, int, int b) { return b > 150 && b > r + 30; }), 0.8) << "the sky above";
    EXPECT_GT(shot.Share(420, 40, 860, 80, White), 0.05) << "the title";
    // Tile centres: 1280/2 - 360 + 180 i across, 360 - 95 down for the first row.
    const auto tile = [&](int i, int row) { return std::pair{640 - 360 + 180 * i, 360 - 95 + 190 * row}; };
    // Tile centres lie at x = 280, 460, 640 and 820 with y = 265. For the first tile the meadow
    // strip is x 210 to 350 and y 230 to 240, above the box where its number is looked for.
    for (int i : {0, 1, 2, 3}) {
        const auto [x, y] = tile(i, 0);
        EXPECT_GT(shot.Share(x - 70, y - 35, x + 70, y - 25, [](int r, int g, int b) { return g > r + 40 && g > b + 30; }), 0.6)
            << "open meadow tile " << i + 1;
        EXPECT_GT(shot.Share(x - 25, y - 25, x + 25, y + 25, White), 0.08) << "the number of tile " << i + 1;
    }
    // Index 4 is tile 5, with its centre at (1000, 265).
    const auto [lx, ly] = tile(4, 0);
    EXPECT_GT(shot.Share(lx + 40, ly + 54, lx + 60, ly + 66, Gold), 0.5) << "the padlock on tile 5";
    // The same strip that is green on an open tile must have all three channels under 90 here.
    EXPECT_GT(shot.Share(lx - 70, ly - 35, lx + 70, ly - 25, [](int r, int g, int b) { return g < 90 && r < 90 && b < 90; }), 0.6) << "tile 5 dimmed";
    EXPECT_GT(shot.Share(1015, 45, 1045, 75, Gold), 0.5) << "the coin icon";
    EXPECT_GT(shot.Share(30, 30, 180, 90, [](int r, int g, int b) { return b > r + 40 && b > 100 && g < 140; }), 0.5) << "the back button";
}

}  // namespace
