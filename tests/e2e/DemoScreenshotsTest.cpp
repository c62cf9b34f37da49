/*
 * Draws each demo scene offscreen and checks that chosen regions of the picture hold enough pixels
 * of the expected colour. A case runs headless first, then gets a window and graphics, and is
 * saved as a PNG that is read back for the checks. The colour tests are loose ranges rather than
 * exact values, so shading may vary while a missing road, sky or marker still fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/HeadlessRunner.h"
#include "platform/app/Window.h"
#include "platform/input/InputScript.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "tests/support/MesaLeaks.h"
#include "tests/support/ScreenShot.h"

using namespace platform;

namespace {

// A middling grey, with channels close together: (80, 85, 95) passes, while (140, 140, 140) is too
// bright.
bool Asphalt(int r, int g, int b) { return r > 35 && r < 130 && std::abs(r - g) < 18 && std::abs(g - b) < 25; }
// Blue must also stand clear of red, so white and pale grey do not count as sky.
bool Sky(int r, int, int b) { return b > 150 && b > r + 30; }
bool Grass(int r, int g, int b) { return g > r + 40 && g > b + 40; }
bool Red(int r, int g, int b) { return r > 170 && g < 90 && b < 90; }
bool Light(int r, int g, int b) { return r + g + b > 600; }
// Strong colour of whatever hue, measured as the spread between the highest and lowest channel:
// (200, 40, 50) spreads 160 and passes, a grey spreads 0.
bool Paint(int r, int g, int b) { return std::max({r, g, b}) - std::min({r, g, b}) > 140; }

/// One region of a demo's frame and what most of it, or some of it, must show.
struct Region {
    const char* what;
    // Pixel corners in the 1280 by 720 picture, with y counted downwards from the top. They fit
    // this size only, so a change of window size means measuring them again.
    int x0, y0, x1, y1;
    bool (*test)(int, int, int);
    // Smallest passing share of the region's pixels, from 0 to 1. Small subjects need small
    // shares: the karts' region is 840 by 340 pixels, so 0.008 of it is about 2,285 pixels.
    double atLeast;
};

struct DemoShot {
    const char* scene;
    const char* file;
    float secondsBefore;  // run headless first, so the demo is under way
    std::vector<Region> regions;
};

void PrintTo(const DemoShot& c, std::ostream* os) { *os << c.scene; }

class DemoScreenshots : public ::testing::TestWithParam<DemoShot> {
protected:
    void SetUp() override {
        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        // Fifty frames to the second, so a case with 3.0 seconds before its shot runs about 150
        // frames.
        runner_.SetFrameSeconds(0.02f);
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    std::unique_ptr<Window> window_;  // declared first: the GL context outlives the renderer
    HeadlessRunner runner_;
};

TEST_P(DemoScreenshots, ShowTheirSceneNotAFlatPicture) {
    const DemoShot c = GetParam();
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(c.scene)) << c.scene;
    runner_.Step(2);
    // Mouse y counts up from the bottom while picture y counts down from the top: 720 - 420 = 300,
    // which is why the red marker is looked for around (700, 300).
    InputScript::MoveMouse({700, 420});  // the viewer's marker follows the mouse
    runner_.RunFor(c.secondsBefore);
    std::string error;
    // Opened only after the headless run, so the warm-up draws nothing. A machine that cannot give
    // an offscreen window skips the case with the reason instead of failing it.
    window_ = Window::OpenOffscreen(1280, 720, error);
    if (!window_) GTEST_SKIP() << error;
    PinMesaLibraries();
    ASSERT_TRUE(runner_.engine().GetOrAddSystem<RenderSystem>().AttachGraphics(error)) << error;
    // Frames stepped after the graphics are attached, so that there is a drawn picture to save.
    runner_.Step(2);
    const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / (std::string(c.file) + ".png");
    ASSERT_TRUE(SaveScreenshot(file.string()));
    // Reading the saved file back means the checks judge the same picture a person would open.
    const ScreenShot shot = ScreenShot::Read(file.string());
    ASSERT_EQ(shot.width, 1280);
    EXPECT_GT(shot.Colours(), 40u) << "not a flat picture";
    for (const Region& region : c.regions) {
        EXPECT_GE(shot.Share(region.x0, region.y0, region.x1, region.y1, region.test), region.atLeast) << region.what;
    }
}

// The cases are named after their file names, which have no spaces; GoogleTest would reject the
// scene names.
INSTANTIATE_TEST_SUITE_P(Demos, DemoScreenshots,
                         ::testing::Values(DemoShot{"Kart Race",
                                                    "demo_kart_race",
                                                    3.0f,
                                                    {{"sky above the meadow", 180, 100, 380, 200, Sky, 0.6},
                                                     {"the road past the start arch", 650, 300, 900, 380, Asphalt, 0.5},
                                                     {"the race map's white track line and standings", 960, 30, 1250, 340, Light, 0.01},
                                                     {"the karts' paint", 400, 380, 1240, 720, Paint, 0.008}}},
                                           DemoShot{"Riders and Followers",
                                                    "demo_riders",
                                                    3.0f,
                                                    {{"the figure-eight road", 150, 430, 450, 520, Asphalt, 0.5},
                                                     {"the meadow inside the loops", 200, 260, 420, 330, Grass, 0.6},
                                                     {"the printed record beside the marker", 690, 295, 910, 400, Light, 0.03}}},
                                           DemoShot{"Projection Viewer",
                                                    "demo_projection_viewer",
                                                    1.0f,
                                                    {{"the road", 820, 400, 1000, 470, Asphalt, 0.5},
                                                     {"the meadow", 100, 500, 600, 640, Grass, 0.8},
                                                     {"the red marker under the mouse", 690, 288, 712, 306, Red, 0.05},
                                                     {"the printed record beside the marker", 690, 295, 910, 400, Light, 0.03}}}),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace
