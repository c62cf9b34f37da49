#include <gtest/gtest.h>

#include <string>

#include "game/keys/SceneNumbering.h"
#include "game/race/BikeBalance.h"
#include "tests/e2e/LevelPlayer.h"

using namespace platform;

namespace {

struct ShotSize {
    int width;
    int height;
};

void PrintTo(const ShotSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }

/// The first level ridden on the street bike, drawn in a curve (leaning) at a landscape and a
/// portrait size, saved next to the test program as level01_bike_<width>x<height>.png for a
/// person to look at.
class BikeScreenshots : public LevelPlayer, public ::testing::WithParamInterface<ShotSize> {
protected:
    void SetUp() override {
        LevelPlayer::SetUp();
        Progress::ChooseBike(0);
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::LevelName(1)));
        runner_.Step(2);
    }
};

// The street bike's red paint and its rider's dark blue suit, as the lights draw them.
bool Paint(int r, int g, int b) { return r > 120 && r > g + 60 && r > b + 50; }
bool Suit(int r, int g, int b) { return r < 90 && g < 100 && b > r + 10; }

TEST_P(BikeScreenshots, TheBikeLeansThroughACurveInTheMiddleOfThePicture) {
    auto* balance = Car()->GetComponent<BikeBalance>();
    ASSERT_NE(balance, nullptr) << "the level spawned a bike";
    // Into the first curve, then on until the bike leans into it.
    ASSERT_TRUE(DriveUntil([&] { return Car()->transform()->position().x > 40.0f && std::fabs(balance->lean()) > 10.0f; }, 20.0f));
    const ShotSize& size = GetParam();
    const ScreenShot shot = Take("level01_bike_" + std::to_string(size.width) + "x" + std::to_string(size.height), size.width, size.height);
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    ASSERT_EQ(shot.width, size.width);
    // Bike and rider stand in the middle of the picture, above the dial at the bottom; beside
    // them, road and meadow.
    const int w = size.width, h = size.height;
    const int top = h * 18 / 100, bottom = h * 60 / 100;
    EXPECT_GT(shot.Share(w * 2 / 5, top, w * 3 / 5, bottom, Suit), 0.08) << "the rider in the middle";
    EXPECT_GT(shot.Share(w * 2 / 5, top, w * 3 / 5, bottom, Paint), 0.004) << "the red bike under the rider";
    // The side is looked at below the dial, which stands at the upper left in portrait.
    EXPECT_LT(shot.Share(0, h * 40 / 100, w / 5, bottom, Suit), 0.03) << "little of the kind at the side";
}

INSTANTIATE_TEST_SUITE_P(Sizes, BikeScreenshots, ::testing::Values(ShotSize{1280, 720}, ShotSize{400, 700}));

}  // namespace
