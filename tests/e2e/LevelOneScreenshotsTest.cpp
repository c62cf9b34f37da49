/*
 * End-to-end checks of level 1 as it is drawn. The tests play the level through LevelPlayer to a
 * chosen moment, then save a screenshot and measure how much of fixed pixel rectangles matches a
 * colour test. Play comes first and drawing second: the offscreen window opens at the first Take
 * and keeps that size for the rest of the test. Where no graphics context opens, Take fills
 * skipped_ and the test skips. The portrait fixture compares panel boxes instead of colours, and
 * the last one repeats a crash at two window sizes.
 */
#include <gtest/gtest.h>

#include "game/flow/RaceClock.h"
#include "game/flow/finishScript.h"
#include "game/keys/SceneNumbering.h"
#include "platform/physics/BoxCollider.h"
#include "tests/e2e/LevelPlayer.h"
#include "tests/e2e/LevelColours.h"
#include "tests/e2e/ScreenLayout.h"
#include "tests/support/EscapeKey.h"
#include "tests/support/ShippedCatalogue.h"

using namespace platform;

namespace {

class LevelOneScreenshots : public LevelPlayer {
protected:
    // The base SetUp must run first: it installs in-memory preferences, seeds the random world and
    // loads the build list that the scene load needs. A fatal failure here keeps the test body
    // from running.
    void SetUp() override {
        LevelPlayer::SetUp();
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::LevelName(1)));
        runner_.Step(2);
    }

    // Frames last 0.02 s, so 4 seconds is about 200 of them. The autopilot lets go only on a
    // frame, hence the extra Step after disengaging.
    void DriveFor(float seconds) {
        EngageAutopilot();
        runner_.RunFor(seconds);
        EngageAutopilot(false);
        runner_.Step();  // its fingers lift
    }

    /// The HUD's coin counter sits at the top right with its gold coin.
    static void ExpectCoinCounter(const ScreenShot& shot) {
        // The rectangle is 50 by 50 pixels, so more than 1000 of its 2500 must be gold.
        EXPECT_GT(shot.Share(1045, 25, 1095, 75, Gold), 0.4) << "coin icon of the counter";
        EXPECT_GT(shot.Share(1100, 25, 1250, 75, Dark), 0.5) << "counter plate";
    }

};

TEST_F(LevelOneScreenshots, WhileDriving) {
    DriveFor(4.0f);
    ReleaseAll();  // a held pedal is drawn darker; the checks below read them at rest
    const ScreenShot shot = Take("level01_driving");
    // The skip has to come before the pixel checks, which an empty shot would fail.
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    // The rectangles are absolute pixels of a 1280-wide picture, so another width ends the test
    // here.
    ASSERT_EQ(shot.width, 1280);
    EXPECT_GT(shot.Colours(), 60u) << "not a flat picture";
    EXPECT_GT(shot.Share(330, 420, 480, 470, Asphalt), 0.6) << "the road beside the car";
    EXPECT_GT(shot.Share(0, 120, 200, 400, Grass), 0.5) << "the meadow beside the road";
    ExpectCoinCounter(shot);
    EXPECT_GT(shot.Share(1080, 470, 1240, 700, [](int r, int g, int b) { return r + g + b > 200; }), 0.3)
        << "the pedals, bottom right";
}

// The base SetUp already owns car 0 and the loop starts at 2, which leaves car 1 as the only one
// unowned.
TEST_F(LevelOneScreenshots, AtTheCoinPanelAndAtTheClaim) {
    // Every car owned but the blue pickup (car 1): it is the one the claim offers.
    for (int car = 2; car < ShippedCatalogue().Count(VehicleKind::Car); ++car) PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(car), 1);
    DriveToTheFinish();
    // The drive also ends on a crash or after 90 seconds, so its return alone does not prove the
    // finish fired.
    ASSERT_FALSE(FinishArmed()) << "the car never reached the finish";
    ASSERT_TRUE(runner_.RunUntil([&] { return Shown("Coin Panel"); }, 6.0f));
    // The autopilot's pace earns three stars; they count in on the panel.
    const RaceClock& raceClock = *runner_.scene().FindObjectOfType<RaceClock>();
    ASSERT_TRUE(runner_.RunUntil([&] { return raceClock.starsShown() == 3; }, 3.0f));
    const ScreenShot coins = Take("level01_finish_panel");
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    EXPECT_GT(coins.Colours(), 40u);
    EXPECT_GT(coins.Share(0, 0, 1280, 100, [](int r, int, int b) { return b > 140 && b > r + 40; }), 0.3)
        << "the celebration camera looks up at the arch, the sky dimmed behind the panel";
    EXPECT_GT(coins.Share(370, 300, 425, 600, Dark), 0.5) << "the coin card";
    const auto gold = [](int r, int g, int b) { return r > 200 && g > 150 && b < 100; };
    // Each star is sampled in a 20 by 15 patch: for x = 550 that is 540 to 560, with over 240 of
    // 300 pixels gold.
    for (const int x : {550, 640, 730}) EXPECT_GT(coins.Share(x - 10, 205, x + 10, 220, gold), 0.8) << "the star at " << x;
    EXPECT_GT(coins.Share(460, 445, 820, 495, Green), 0.5) << "the collect button";
    ExpectCoinCounter(coins);

    ASSERT_TRUE(Tap("Collect Button"));
    ASSERT_TRUE(runner_.RunUntil([&] { return Shown("Claim Panel"); }, 4.0f));
    runner_.Step(5);
    const ScreenShot claim = Take("level01_claim");
    EXPECT_GT(claim.Share(330, 600, 610, 660, Green), 0.5) << "the claim button";
    // The green limit keeps pale blues out: (40, 90, 200) counts, (120, 180, 235) does not.
    EXPECT_GT(claim.Share(300, 200, 980, 480, [](int r, int g, int b) { return b > 120 && b > r + 50 && b > g + 20 && g < 140; }), 0.02)
        << "the blue car on its stand";
}

TEST_F(LevelOneScreenshots, AtGameOver) {
    ASSERT_TRUE(DriveIntoTheFirstBarrier());
    ReleaseAll();
    const ScreenShot shot = Take("level01_game_over");
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    EXPECT_GT(shot.Colours(), 30u);
    // An upper bound, unlike the other shares: the driving test wants over half of much the same
    // area to be grass.
    EXPECT_LT(shot.Share(0, 120, 300, 400, Grass), 0.05) << "the red tint over the world";
    EXPECT_GT(shot.Share(400, 400, 600, 480, Green), 0.5) << "the restart button";
}

/// The panels of the finish and of a lost run on a phone held upright: each fits the screen and
/// nothing on it overlaps (pictures saved as level01_<panel>_400x700.png).
class LevelOnePortraitPanels : public LevelOneScreenshots {
protected:
    // The checks that return early leave only this helper, so the calling test carries on with its
    // next step.
    void ExpectFits(const char* panel, const std::string& shotName) {
        const ScreenShot shot = Take(shotName, 400, 700);
        if (!skipped_.empty()) GTEST_SKIP() << skipped_;
        ASSERT_EQ(shot.width, 400);
        GameObject* page = runner_.scene().Find(panel);
        ASSERT_TRUE(page && page->activeInHierarchy()) << panel;
        // The size given here must match the one passed to Take.
        const ScreenLayout layout(runner_.scene(), page, 400, 700);
        // Without a minimum of boxes, a panel with nothing laid out would report no problems and
        // pass.
        EXPECT_GE(layout.boxes().size(), 3u) << panel;
        for (const std::string& problem : layout.Problems()) ADD_FAILURE() << panel << ": " << problem;
    }
};

TEST_F(LevelOnePortraitPanels, TheCoinAndClaimPanelsFit) {
    DriveToTheFinish();
    ASSERT_FALSE(FinishArmed()) << "the car never reached the finish";
    ASSERT_TRUE(runner_.RunUntil([&] { return Shown("Coin Panel"); }, 6.0f));
    const RaceClock& raceClock = *runner_.scene().FindObjectOfType<RaceClock>();
    ASSERT_TRUE(runner_.RunUntil([&] { return raceClock.starsShown() == 3; }, 3.0f)) << "the stars, counted in";
    ExpectFits("Coin Panel", "level01_finish_panel_400x700");
    ASSERT_TRUE(Tap("Collect Button"));
    ASSERT_TRUE(runner_.RunUntil([&] { return Shown("Claim Panel"); }, 4.0f));
    runner_.Step(5);
    ExpectFits("Claim Panel", "level01_claim_400x700");
}

TEST_F(LevelOnePortraitPanels, TheGameOverCardFits) {
    ASSERT_TRUE(DriveIntoTheFirstBarrier());
    ReleaseAll();
    ExpectFits("Game Over Card", "level01_game_over_400x700");
}

/// Esc on the crash panel in a landscape and an upright window: the crash panel with no pause
/// panel drawn over or under it, on the way home (pictures level01_game_over_esc_<w>x<h>.png).
class LevelOneEscOnTheCrashPanel : public LevelOneScreenshots, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LevelOneEscOnTheCrashPanel, LeavesOnePanelOnScreen) {
    const auto [width, height] = GetParam();
    ASSERT_TRUE(DriveIntoTheFirstBarrier());
    ReleaseAll();
    runner_.Step(2);
    PressEscape(runner_);
    // The size goes into the file name, so the two runs do not overwrite each other's picture.
    const ScreenShot shot = Take("level01_game_over_esc_" + std::to_string(width) + "x" + std::to_string(height), width, height);
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    EXPECT_EQ(shot.width, width);
    EXPECT_FALSE(Shown("Pause Panel"));
}

// The generator names each case by its size, such as 400x700, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Sizes, LevelOneEscOnTheCrashPanel, ::testing::Values(std::pair{1280, 720}, std::pair{400, 700}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
