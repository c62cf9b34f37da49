/*
 * Loads the garage, the bike scene and level 1 through the runner, takes one picture per test and
 * judges it by the share of pixels in a fixed rectangle that pass a colour test. The thresholds
 * are small parts of the rectangle, so the exact pose and shading may vary. Progress that matters
 * to a scene is written before that scene loads. After each Take, skipped_ is looked at before the
 * picture is judged, so a recorded reason skips the test instead of failing it.
 */
#include <gtest/gtest.h>

#include "game/keys/SceneNumbering.h"
#include "platform/ui/Text.h"
#include "tests/e2e/LevelPlayer.h"
#include "tests/support/ShippedCatalogue.h"

using namespace platform;

namespace {

// The generated models as a player sees them: every car of the garage on the stage, the street
// bike in its showroom, and a bought
// car driving level 1. Each check looks for the car's own paint where the car should stand.
struct PaintCase {
    const char* name;
    int nextTaps;  // from the garage's first car
    const char* displayName;
    bool (*paint)(int r, int g, int b);
};

bool Red(int r, int g, int b) { return r > 140 && g < 70 && b < 70; }
// The last condition keeps yellow out: (200, 180, 20) fails because 200 is not above 180 + 30,
// while (200, 110, 20) passes.
bool Orange(int r, int g, int b) { return r > 170 && g > 70 && g < 210 && b < 60 && r > g + 30; }
bool Blue(int r, int g, int b) { return b > 120 && b > r + 60 && b > g + 20; }
bool Olive(int r, int g, int b) { return g > 90 && g > r + 20 && g > b + 40; }
bool White(int r, int g, int b) { return r > 215 && g > 215 && b > 215; }
// Red and blue must lie close together with little green: (120, 40, 130) passes, a plain blue such
// as (60, 40, 200) does not.
bool Purple(int r, int g, int b) { return r > 80 && b > 90 && g < 60 && std::abs(r - b) < 70; }

class GarageScreenshots : public LevelPlayer, public testing::WithParamInterface<PaintCase> {};

TEST_P(GarageScreenshots, TheCarOnTheStageWearsItsPaint) {
    // Writes 0 under the purchase key of each car in the catalogue, so each case begins with the
    // same garage whatever the store held.
    for (int i = 0; i < ShippedCatalogue().Count(VehicleKind::Car); ++i) store_->SetInt(ProgressKeys::PurchasedVehicle(i), 0);
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately("Garage"));
    runner_.Step(2);
    for (int i = 0; i < GetParam().nextTaps; ++i) ASSERT_TRUE(Tap("Next"));
    runner_.Step(10);
    const ScreenShot shot = Take(std::string("garage_") + GetParam().name);
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    // The rectangles below are pixel positions in a frame 1280 wide, so at another size they would
    // cover the wrong things.
    ASSERT_EQ(shot.width, 1280);
    EXPECT_EQ(GameObject::Find("Vehicle Name")->GetComponent<Text>()->text, GetParam().displayName);
    EXPECT_GT(shot.Colours(), 60u) << "a lit, shaded model, not a flat picture";
    // The stage fills the middle of the frame; the car's paint must cover a good part of it.
    EXPECT_GT(shot.Share(380, 260, 900, 560, GetParam().paint), 0.04) << "the paint on the stage";
    // Paint alone could be a plain coloured shape. One percent of this 520 by 300 area asks for
    // about 1560 nearly black pixels as well.
    EXPECT_GT(shot.Share(380, 260, 900, 560, [](int r, int g, int b) { return r < 45 && g < 50 && b < 60; }), 0.01)
        << "dark tyres and glass";
}

INSTANTIATE_TEST_SUITE_P(Cars, GarageScreenshots,
                         testing::Values(PaintCase{"hatchback", 0, "Hatchback", Red}, PaintCase{"pickup", 1, "Pickup", Blue},
                                         PaintCase{"offroader", 2, "Off-roader", Olive}, PaintCase{"muscle", 3, "Muscle", Orange},
                                         PaintCase{"rally", 4, "Rally", White}, PaintCase{"coupe", 5, "Coupe", Purple}),
                         [](const testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

class BikeShowroomScreenshot : public LevelPlayer {};

TEST_F(BikeShowroomScreenshot, TheStreetBikeStandsOnTheStage) {
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately("Bikes"));
    runner_.Step(10);
    const ScreenShot shot = Take("bikes_street");
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    EXPECT_GT(shot.Share(420, 240, 860, 560, Red), 0.01) << "the red street bike";
    EXPECT_GT(shot.Share(420, 240, 860, 560, [](int r, int g, int b) { return r < 45 && g < 50 && b < 60; }), 0.01)
        << "its dark tyres";
}

class LevelWithANewCar : public LevelPlayer {};

TEST_F(LevelWithANewCar, TheBoughtCoupeDrivesLevelOne) {
    // Car 5 is the one the garage case reaches with five taps. Both keys are set before the level
    // loads, since the car is looked up right after it.
    store_->SetInt(ProgressKeys::PurchasedVehicle(5), 1);
    store_->SetInt(ProgressKeys::CurrentCar, 5);
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::LevelName(1)));
    runner_.Step(2);
    ASSERT_TRUE(Car());
    const std::string coupe = runner_.scenes().templates().Load(ShippedCatalogue().Of(VehicleKind::Car).at(5).templatePath)->name;
    // rfind from position 0 is a test for "starts with", so a copy whose name has something added
    // after the template's name still passes.
    EXPECT_EQ(Car()->name.rfind(coupe, 0), 0u) << Car()->name << " is a copy of " << coupe;
    Hold("Throttle", true);
    runner_.RunFor(2.0f);
    ReleaseAll();
    const ScreenShot shot = Take("level01_coupe");
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    EXPECT_GT(shot.Share(440, 300, 840, 620, Purple), 0.04) << "the purple coupe ahead of the chase camera";
}

}  // namespace
