#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/render/Screenshot.h"
#include "platform/render/SkyLook.h"
#include "tests/e2e/LevelPlayer.h"
#include "tests/support/ScreenShot.h"

using namespace platform;

namespace {

using Rgb = std::array<int, 3>;

Rgb Bytes(Color c) { return {static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)}; }

/// How far a pixel lies from the line of colours between two (the sky's gradient), 0–255 units.
float FromGradient(const unsigned char* p, Rgb a, Rgb b) {
    float best = 1e9f;
    for (int i = 0; i <= 20; ++i) {
        const float t = i / 20.0f;
        float d = 0.0f;
        for (int c = 0; c < 3; ++c) d += std::fabs(p[c] - (a[c] + (b[c] - a[c]) * t));
        best = std::min(best, d);
    }
    return best;
}

/// The share of the box whose pixels stand out from the box's most common colour: something
/// stands there, not only bare ground or sky.
double Varied(const ScreenShot& shot, int x0, int y0, int x1, int y1) {
    std::map<int, int> counts;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = shot.at(x, y);
            ++counts[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
        }
    }
    const int common = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    const Rgb base{((common >> 8) & 15) * 16 + 8, ((common >> 4) & 15) * 16 + 8, (common & 15) * 16 + 8};
    return shot.Share(x0, y0, x1, y1, [&](int r, int g, int b) {
        return std::abs(r - base[0]) + std::abs(g - base[1]) + std::abs(b - base[2]) > 60;
    });
}

bool Grey(int r, int g, int b) { return std::abs(r - g) < 20 && std::abs(g - b) < 25 && std::max({r, g, b}) < 140; }
bool Gold(int r, int g, int b) { return r > 200 && g > 140 && b < 100; }
bool White(int r, int g, int b) { return r > 225 && g > 225 && b > 225; }

std::filesystem::path ShotFile(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / (name + ".png");
}

class WorldLook : public LevelPlayer, public ::testing::WithParamInterface<int> {
protected:
    ScreenShot Take(const std::string& name) {
        std::string error;
        if (!window_ && !StartDrawing(error)) {
            skipped_ = error;
            return {};
        }
        runner_.Step(2);
        EXPECT_TRUE(SaveScreenshot(ShotFile(name).string()));
        return ScreenShot::Read(ShotFile(name).string());
    }
    std::string skipped_;
};

TEST_P(WorldLook, ALevelWhileDrivingShowsSkyRoadSceneryAndTheHud) {
    const int level = GetParam();
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(level));
    runner_.Step(2);
    if (!GameObject::Find("Road")) GTEST_SKIP() << "level " << level << " has no road yet";
    const std::vector<Vector3> line = RoadLine();
    const double end = runner_.engine().clock().time + 4.0;
    while (runner_.engine().clock().time < end) DriveTowards(AimPast(line, Car()->transform()->position().x, 12.0f), 16.0f);
    ReleaseAll();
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
    EXPECT_GT(shot.Share(470, 115, 1020, 135, [&](int r, int g, int b) {
        const unsigned char p[3] = {static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b)};
        return FromGradient(p, zenith, horizon) < 45.0f;
    }), 0.5) << "the sky";
    // Beside the car, not ahead of it: the taller cars cover the road just ahead.
    EXPECT_GT(shot.Share(430, 340, 530, 380, Grey), 0.5) << "the road beside the car";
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
    PlayerPrefs::SetInt(ProgressKeys::CurrentLevelNumber, 3);
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, 480);
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(map->index));
    runner_.Step(2);
    std::string error;
    if (!StartDrawing(error)) GTEST_SKIP() << error;
    runner_.Step(2);
    ASSERT_TRUE(SaveScreenshot(ShotFile("look_level_map").string()));
    const ScreenShot shot = ScreenShot::Read(ShotFile("look_level_map").string());
    ASSERT_EQ(shot.width, 1280);
    EXPECT_GT(shot.Share(400, 5, 880, 20, [](int r, int, int b) { return b > 150 && b > r + 30; }), 0.8) << "the sky above";
    EXPECT_GT(shot.Share(420, 40, 860, 80, White), 0.05) << "the title";
    // Tile centres: 1280/2 - 360 + 180 i across, 360 - 95 down for the first row.
    const auto tile = [&](int i, int row) { return std::pair{640 - 360 + 180 * i, 360 - 95 + 190 * row}; };
    for (int i : {0, 1, 2, 3}) {
        const auto [x, y] = tile(i, 0);
        EXPECT_GT(shot.Share(x - 70, y - 35, x + 70, y - 25, [](int r, int g, int b) { return g > r + 40 && g > b + 30; }), 0.6)
            << "open meadow tile " << i + 1;
        EXPECT_GT(shot.Share(x - 25, y - 25, x + 25, y + 25, White), 0.08) << "the number of tile " << i + 1;
    }
    const auto [lx, ly] = tile(4, 0);
    EXPECT_GT(shot.Share(lx + 40, ly + 54, lx + 60, ly + 66, Gold), 0.5) << "the padlock on tile 5";
    EXPECT_GT(shot.Share(lx - 70, ly - 35, lx + 70, ly - 25, [](int r, int g, int b) { return g < 90 && r < 90 && b < 90; }), 0.6) << "tile 5 dimmed";
    EXPECT_GT(shot.Share(1015, 45, 1045, 75, Gold), 0.5) << "the coin icon";
    EXPECT_GT(shot.Share(30, 30, 180, 90, [](int r, int g, int b) { return b > r + 40 && b > 100 && g < 140; }), 0.5) << "the back button";
}

}  // namespace
