/*
 * Opens menu scenes in an offscreen GL window, saves each screen as a PNG and measures the pixels
 * of the file read back. Open loads a scene, Take steps and captures it, and ExpectTitleDrawn
 * compares that capture with the layout still live in the runner, so a title check has to follow
 * its Take before the scene moves on. Preferences are a shared static store, replaced before each
 * test and cleared after it. Where no window or context can be had, the tests are skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/keys/LevelRecords.h"
#include "game/keys/ProgressKeys.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/Window.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/input/InputScript.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScript.h"
#include "platform/ui/UISystem.h"
#include "tests/e2e/ScreenLayout.h"
#include "tests/support/MesaLeaks.h"
#include "tests/support/ScreenShot.h"
#include "tests/support/SettledScreen.h"

using namespace platform;

namespace {

struct ShotCase {
    int width;
    int height;
};

void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

/// The menu screens drawn into an offscreen window and saved next to the test program as
/// menu_<screen>_<width>x<height>.png, for a person to look at; each is checked for a drawn
/// world or backdrop and for its title's light letters where the layout put them.
class MenuScreenshots : public ::testing::TestWithParam<ShotCase> {
protected:
    void SetUp() override {
        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        PlayerPrefs::SetInt("Total_Coin", 2450);
        std::string error;
        window_ = Window::OpenOffscreen(GetParam().width, GetParam().height, error);
        if (!window_) GTEST_SKIP() << "no offscreen window here: " << error;
        PinMesaLibraries();
        auto runner = std::make_unique<HeadlessRunner>();
        // The runner stays local until graphics are attached. On a skip it is destroyed as SetUp
        // returns, while the window still exists, and runner_ stays null, which TearDown's reset
        // accepts.
        if (!runner->engine().AddSystem<RenderSystem>().AttachGraphics(error)) GTEST_SKIP() << "no GL ES 3 context here: " << error;
        runner_ = std::move(runner);
        ASSERT_TRUE(runner_->scenes().LoadBuildList());
    }
    void TearDown() override {
        runner_.reset();  // before the window: the GL context outlives the renderer
        window_.reset();
        PlayerPrefs::Use(nullptr);
    }

    /// Share of the pixels in a screen box (bottom-left origin) that are near white.
    static double LightShare(const ScreenShot& shot, const ScreenLayout::Box& box) {
        // Boxes count y upwards but picture rows count downwards, so both edges are flipped and
        // the top comes first. In a picture 720 high, a box from bottom 650 to top 700 becomes
        // rows 20 to 70.
        return shot.Share(static_cast<int>(box.left), shot.height - static_cast<int>(box.top), static_cast<int>(box.right),
                          shot.height - static_cast<int>(box.bottom), [](int r, int g, int b) { return r > 220 && g > 220 && b > 220; });
    }

    ScreenShot Take(const std::string& screen) {
        // Three frames run first, so the picture shows the state after the last click or load.
        runner_->Step(3);
        const ShotCase& c = GetParam();
        const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                           ("menu_" + screen + "_" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png");
        EXPECT_TRUE(SaveScreenshot(file.string()));
        ScreenShot shot = ScreenShot::Read(file.string());
        // EXPECT, because ASSERT works only in functions returning void. A picture read with width
        // 0 is still returned, and ExpectTitleDrawn then stops at its size check.
        EXPECT_GT(shot.width, 0) << file;
        return shot;
    }

    void Open(const char* scene) {
        const BuildEntry* entry = runner_->scenes().buildList().ByName(scene);
        ASSERT_NE(entry, nullptr) << scene;
        ASSERT_TRUE(runner_->scenes().LoadSceneImmediately(entry->index));
        ASSERT_TRUE(RunUntilTheScreenTakesPresses(*runner_));
    }

    void ExpectTitleDrawn(const ScreenShot& shot, const std::string& title) {
        ASSERT_EQ(shot.width, GetParam().width);
        ASSERT_EQ(shot.height, GetParam().height);
        EXPECT_GT(shot.Colours(), 30u) << "more than a flat fill";
        GameObject* label = runner_->scene().Find(title);
        ASSERT_NE(label, nullptr) << title;
        // The glyphs as last drawn, not the label's rectangle, in the order left, bottom, right,
        // top. A frame stepped since the capture could move them away from what was saved.
        const Vector4 glyphs = label->GetComponent<Text>()->drawnBounds();
        const ScreenLayout::Box box{label, glyphs.x, glyphs.y, glyphs.z, glyphs.w};
        // Strokes fill only part of the glyph box, so 15 % is enough: more than 150 near-white
        // pixels in 1000.
        EXPECT_GT(LightShare(shot, box), 0.15) << title << ": its letters are on the picture";
    }

    std::unique_ptr<Window> window_;
    std::unique_ptr<HeadlessRunner> runner_;
};

TEST_P(MenuScreenshots, HomeGarageBikesAndSettings) {
    Open("Home");
    ExpectTitleDrawn(Take("home"), "Title");
    ASSERT_TRUE(UIScript::Click("Extras"));
    runner_->Step(3);
    ExpectTitleDrawn(Take("home_extras"), "Extras Title");
    Open("Garage");
    ExpectTitleDrawn(Take("garage"), "Title");
    // The picture before this loop shows the garage before any press, so presses 1 and 2 get file
    // names of their own. Each press is given half a second before the capture steps its frames.
    for (int car = 1; car <= 2; ++car) {
        ASSERT_TRUE(UIScript::Click("Next"));
        runner_->RunFor(0.5f);
        ExpectTitleDrawn(Take("garage_car" + std::to_string(car)), "Vehicle Name");
    }
    Open("Bikes");
    ExpectTitleDrawn(Take("bikes"), "Title");
    Open("Settings");
    ExpectTitleDrawn(Take("settings"), "Title");
    ASSERT_TRUE(UIScript::Click("Reset Progress"));
    runner_->Step(3);
    ExpectTitleDrawn(Take("settings_reset"), "Question");
}

// The focus the arrow keys and the d-pad move is drawn as a yellow frame just outside the focused
// button, and nowhere before a key asks for it.
TEST_P(MenuScreenshots, TheKeyFocusIsAFrameAroundTheFocusedButton) {
    Open("Home");
    auto ringShare = [&](const ScreenShot& shot, GameObject& button) {
        const auto corners = button.GetComponent<UIRect>()->ScreenCorners();
        const int left = static_cast<int>(corners[0].x), right = static_cast<int>(corners[2].x);
        const int top = shot.height - static_cast<int>(corners[2].y), bottom = shot.height - static_cast<int>(corners[0].y);
        auto yellow = [](int r, int g, int b) { return r > 200 && g > 160 && b < 110; };
        // The band a few pixels outside the button's left and right edges, along their middle half.
        const int y0 = top + (bottom - top) / 4, y1 = bottom - (bottom - top) / 4;
        // For a button from x 100 to 300 the bands run from 93 to 98 and from 302 to 307. The
        // limits keep the left band one column wide when the button touches the picture's edge.
        // Shares of 0.5 and 0.4 average to 0.45.
        return (shot.Share(std::max(left - 7, 0), y0, std::max(left - 2, 1), y1, yellow) +
                shot.Share(right + 2, y0, std::min(right + 7, shot.width), y1, yellow)) / 2.0;
    };
    const ScreenShot before = Take("home_nofocus");
    InputScript::PressKey(KeyCode::DownArrow);
    runner_->Step();
    InputScript::ReleaseKey(KeyCode::DownArrow);
    const ScreenShot focused = Take("home_focus");
    // Which button takes the focus is known only after the key, so the earlier picture was kept
    // and both are measured around this button.
    GameObject* button = UISystem::Current()->focus().focused();
    ASSERT_NE(button, nullptr);
    EXPECT_LT(ringShare(before, *button), 0.05) << button->name << " is not framed before a key";
    EXPECT_GT(ringShare(focused, *button), 0.3) << button->name << " is framed once a key asks for the focus";
}

// The level map after some finishes: each finished tile shows its stars and best time, and the
// map the total of stars.
TEST_P(MenuScreenshots, LevelMapWithStars) {
    // Level 4 is started but gets no stars or time below, so its tile covers the unfinished case.
    PlayerPrefs::SetInt(ProgressKeys::HighestLevelStarted, 4);
    const int stars[] = {3, 2, 1};
    for (int level = 1; level <= 3; ++level) {
        PlayerPrefs::SetInt(LevelRecords::StarsKey(level), stars[level - 1]);
        PlayerPrefs::SetInt(LevelRecords::BestTimeKey(level), 20000 + 7310 * level);
    }
    Open("Level Map");
    const ScreenShot shot = Take("level_map");
    ExpectTitleDrawn(shot, "Title");
    EXPECT_EQ(runner_->scene().Find("Star Total")->GetComponent<Text>()->text.substr(0, 4), "6 / ");
    // Level 2 stores 20000 + 7310 * 2 = 34620 milliseconds, shown to the hundredth.
    EXPECT_EQ(runner_->scene().Find("Level 2 Best")->GetComponent<Text>()->text, "0:34.62");
    const auto gold = [](int r, int g, int b) { return r > 200 && g > 150 && b < 100; };
    for (int level = 1; level <= 4; ++level) {
        for (int star = 1; star <= 3; ++star) {
            const std::string name = "Level " + std::to_string(level) + " Star " + std::to_string(star);
            const auto corners = runner_->scene().Find(name)->GetComponent<UIRect>()->ScreenCorners();
            // The star's centre: lit stars are gold, the rest are not.
            const int x = static_cast<int>((corners[0].x + corners[2].x) * 0.5f);
            const int y = shot.height - static_cast<int>((corners[0].y + corners[2].y) * 0.5f);
            // The level test must come first, as stars has no entry for level 4. With two stars on
            // level 2, stars 1 and 2 must be gold and star 3 must not, so a missing star and a
            // wrongly lit one both fail.
            const bool lit = level <= 3 && star <= stars[level - 1];
            EXPECT_EQ(shot.Share(x - 1, y - 1, x + 2, y + 2, gold) > 0.5, lit) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreenshots, ::testing::Values(ShotCase{1280, 720}, ShotCase{400, 700}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}  // namespace
