/*
 * Renders the house ad card and the privacy screen for real and judges them by their pixels. Each
 * test brings a screen up, lets frames pass, saves a screenshot and decodes that file again, then
 * counts colours or matching pixels in boxes taken from the card's layout or given as fixed
 * coordinates. The limits are deliberately loose minimums, so they show that a part is drawn
 * without fixing its exact look.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/ads/HouseAd.h"
#include "platform/ads/HouseAdBackend.h"
#include "platform/ads/HouseAdService.h"
#include "platform/display/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Screenshot.h"
#include "tests/support/DemoSceneRendering.h"

using namespace platform;

namespace {

/// A decoded screenshot, rows from the top.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    // Points outside the picture read the nearest edge pixel, so a box that sticks out counts edge
    // pixels repeatedly. Needs an image with at least one pixel.
    Color At(Vector2 topDown) const {
        const int x = std::clamp(static_cast<int>(topDown.x), 0, width - 1);
        const int y = std::clamp(static_cast<int>(topDown.y), 0, height - 1);
        const unsigned char* p = &rgba[static_cast<size_t>((y * width + x) * 4)];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
    /// Distinct colours in a box, each channel cut to 16 levels.
    int Colours(Vector2 min, Vector2 max) const {
        std::set<int> seen;
        for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); y += 2) {
            for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); x += 2) {
                const Color c = At({static_cast<float>(x), static_cast<float>(y)});
                // Packs three levels from 0 to 15 into one number, so near-equal shades count
                // once: (1, 0.5, 0) gives 15 * 256 + 7 * 16 + 0 = 3952. Sampling every second
                // pixel each way reads a quarter of the box.
                seen.insert(static_cast<int>(c.r * 15) * 256 + static_cast<int>(c.g * 15) * 16 + static_cast<int>(c.b * 15));
            }
        }
        return static_cast<int>(seen.size());
    }
    /// Pixels in a box whose colour is within `tolerance` (summed over r, g, b) of `colour`.
    int Matching(Vector2 min, Vector2 max, Color colour, float tolerance = 0.12f) const {
        // The box excludes its max edge, so corners 4 apart in both directions cover 16 pixels. A
        // tolerance of 0.12 allows about 30 of 255 steps, shared by the three channels.
        int count = 0;
        for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y) {
            for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x) {
                const Color c = At({static_cast<float>(x), static_cast<float>(y)});
                if (std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) <= tolerance) ++count;
            }
        }
        return count;
    }
};

// Uses the running program's own path, which Linux offers under /proc, so screenshots land beside
// it whatever the working directory is.
std::filesystem::path OutputFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

class AdScreensShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        std::string error;
        rendering_ = DemoSceneRendering::Open(error);
        // Skipping ends the setup and keeps the test body from running, so a machine without
        // graphics reports a skip, not a failure. The size checks below matter because the tests
        // use pixel coordinates made for 1280 by 720.
        if (!rendering_) GTEST_SKIP() << "no display or GL ES 3 context could be opened here: " << error;
        ASSERT_EQ(Screen::width(), 1280);
        ASSERT_EQ(Screen::height(), 720);
        ASSERT_TRUE(runner().scenes().LoadBuildList());
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    HeadlessRunner& runner() { return rendering_->runner(); }

    // Steps one more frame before saving, so a caller's latest changes are drawn. The checks are
    // EXPECT because GoogleTest's ASSERT cannot be used in a function that returns a value; after
    // a failed load the shot has no pixels.
    Shot Take(const std::string& name) {
        runner().Step();
        const std::string path = (OutputFolder() / (name + ".png")).string();
        EXPECT_TRUE(SaveScreenshot(path));
        Shot shot;
        int channels = 0;
        // Asking for 4 channels makes the buffer RGBA whatever the file holds, which the size
        // below relies on.
        unsigned char* data = stbi_load(path.c_str(), &shot.width, &shot.height, &channels, 4);
        EXPECT_NE(data, nullptr) << path;
        if (data) {
            shot.rgba.assign(data, data + static_cast<size_t>(shot.width * shot.height * 4));
            stbi_image_free(data);
        }
        return shot;
    }

    std::unique_ptr<DemoSceneRendering> rendering_;
};

TEST_F(AdScreensShotTest, TheHouseAdCardFillsTheScreenWithTitlePictureCallToActionAndLaterTheCloseButton) {
    ASSERT_TRUE(runner().scenes().LoadSceneImmediately(0));
    runner().Step(5);
    HouseAdBackend backend;
    std::shared_ptr<InterstitialAd> ad;
    backend.LoadInterstitial("unit", {}, [&](std::shared_ptr<InterstitialAd> loaded, std::optional<AdError>) { ad = loaded; });
    ASSERT_TRUE(runner().RunUntil([&] { return ad != nullptr; }, 3.0f));
    ad->Show();
    runner().Step(2);
    const HouseAdCard* card = HouseAdService::Current()->card();
    ASSERT_NE(card, nullptr);
    const HouseAdCard::Layout layout = card->layout();
    const HouseAdPromotion promotion = card->promotion();

    const Shot early = Take("house_ad_card_early");
    const Vector2 closeCentre = layout.close.centre();
    // The same spot is read before and after the delay, so the white found later must come from
    // the button and not from the background.
    const Vector2 closeDisc = closeCentre + Vector2{0, 18 * layout.scale};  // inside the disc, off the cross
    EXPECT_EQ(early.Matching(closeDisc - Vector2{2, 2}, closeDisc + Vector2{2, 2}, Color::white(), 0.1f), 0)
        << "no close button yet";

    runner().RunFor(HouseAdCard::kCloseDelaySeconds);
    const Shot shot = Take("house_ad_card");
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);

    EXPECT_GT(shot.Colours({0, 0}, {1280, 720}), 60) << "not a flat colour";
    // The sky of the promotion runs behind everything, top to bottom.
    EXPECT_GT(shot.Matching({0, 0}, {1280, 4}, promotion.skyTop, 0.2f), 1000);
    // The title: white letters across the top band.
    const Vector2 title = layout.titleCentre;
    // The box is 1000 by 50, or 50000 pixels. Fewer than 1500 white ones would mean no readable
    // title, and 25000 or more a filled bar.
    const int titleInk = shot.Matching(title - Vector2{500, 25}, title + Vector2{500, 25}, Color::white(), 0.1f);
    EXPECT_GT(titleInk, 1500);
    EXPECT_LT(titleInk, 1000 * 50 / 2) << "letters, not a white bar";
    // The picture: many colours inside its white frame.
    EXPECT_GT(shot.Colours(layout.picture.min, layout.picture.max), 25);
    // The call to action: the accent colour around white letters.
    const HouseAdCard::Box& cta = layout.callToAction;
    const int actionFill = shot.Matching(cta.min, cta.max, promotion.accent, 0.1f);
    const float actionArea = (cta.max.x - cta.min.x) * (cta.max.y - cta.min.y);
    EXPECT_GT(actionFill, actionArea * 0.5f);
    EXPECT_GT(shot.Matching(cta.min, cta.max, HouseAdCard::CallToActionInk(promotion.accent), 0.15f), 200) << "its label";
    // The close button is there now: a white disc.
    EXPECT_EQ(shot.Matching(closeDisc - Vector2{2, 2}, closeDisc + Vector2{2, 2}, Color::white(), 0.1f), 16);
}

TEST_F(AdScreensShotTest, EveryPromotionDrawsItsPictureAndCallToAction) {
    ASSERT_TRUE(runner().scenes().LoadSceneImmediately(0));
    HouseAdBackend backend;
    backend.loadSeconds = 0.0f;
    // Each round reads the promotion from the card that came up, so the colours are checked
    // against that card's own. Destroying the ad ends the round before the next load.
    for (int serial = 0; serial < HouseAdPromotion::count(); ++serial) {
        SCOPED_TRACE(serial);
        std::shared_ptr<InterstitialAd> ad;
        backend.LoadInterstitial("unit", {}, [&](std::shared_ptr<InterstitialAd> loaded, std::optional<AdError>) { ad = loaded; });
        ASSERT_TRUE(runner().RunUntil([&] { return ad != nullptr; }, 1.0f));
        ad->Show();
        runner().Step();
        const HouseAdCard* card = HouseAdService::Current()->card();
        ASSERT_NE(card, nullptr);
        const HouseAdCard::Layout layout = card->layout();
        const HouseAdPromotion promotion = card->promotion();
        const Shot shot = Take("house_ad_promotion_" + std::to_string(serial));
        EXPECT_GT(shot.Colours(layout.picture.min, layout.picture.max), 20);
        EXPECT_GT(shot.Matching(layout.picture.min, layout.picture.max, promotion.main, 0.1f), 2000) << "the car or the land";
        const HouseAdCard::Box& cta = layout.callToAction;
        EXPECT_GT(shot.Matching(cta.min, cta.max, promotion.accent, 0.1f), 10000);
        ad->Destroy();
    }
}

TEST_F(AdScreensShotTest, ThePrivacyScreenShowsItsNoticeButtonsAndWayBack) {
    ASSERT_TRUE(runner().scenes().LoadSceneImmediately(std::string("GoogleUmpScene")));
    runner().Step(5);
    const Shot shot = Take("privacy_screen");
    ASSERT_EQ(shot.width, 1280);

    EXPECT_GT(shot.Colours({0, 0}, {1280, 720}), 12) << "not a flat colour";
    // The notice panel in the middle, with dark lines of text on it.
    const Color panel{0.97f, 0.97f, 0.99f, 1};
    // The box is 680 by 540 and half of it must have the panel's colour, which leaves room for the
    // text and buttons on top. The button checks below use the same half, for example 280 * 70 / 2
    // = 9800 pixels.
    EXPECT_GT(shot.Matching({300, 100}, {980, 640}, panel, 0.06f), 680 * 540 / 2);
    // The wider tolerance also takes in letter edges that are blended with the panel.
    const int noticeInk = shot.Matching({280, 260}, {1000, 450}, {0.27f, 0.3f, 0.36f, 1}, 0.25f);
    EXPECT_GT(noticeInk, 3000);
    // Decline on the left, accept on the right, each filled with its colour.
    EXPECT_GT(shot.Matching({330, 525}, {610, 595}, {0.5f, 0.53f, 0.6f, 1}, 0.06f), 280 * 70 / 2);
    EXPECT_GT(shot.Matching({670, 525}, {950, 595}, {0.16f, 0.62f, 0.34f, 1}, 0.06f), 280 * 70 / 2);
    // The back button in the top left corner.
    EXPECT_GT(shot.Matching({25, 28}, {195, 105}, {0.2f, 0.25f, 0.36f, 1}, 0.06f), 170 * 77 / 2);
}

}  // namespace
