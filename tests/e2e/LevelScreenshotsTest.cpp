#include <gtest/gtest.h>

#include <cstdio>

#include "game/keys/SceneNumbering.h"
#include "tests/e2e/LevelPlayer.h"
#include "tests/e2e/LevelColours.h"

using namespace platform;

namespace {

/// Later levels as the player sees them at 1280x720 while the scripted player drives: coming
/// up to the first hazard, and to the first gap.
class LevelScreenshots : public LevelPlayer, public ::testing::WithParamInterface<int> {
protected:
    /// The autopilot drives headless until the car is `before` metres short of x; then two frames
    /// are drawn and saved.
    ScreenShot DriveAndTake(float x, float before, const std::string& name) {
        EXPECT_TRUE(DriveUntil([&] { return Car()->transform()->position().x > x - before; }, 200.0f));
        return Take(name);
    }

    /// The x of the nearest object past `from` whose name starts with `prefix`, or -1.
    float FirstPast(const std::string& prefix, float from) {
        float best = -1.0f;
        for (GameObject* object : runner_.scene().GetRootGameObjects()) {
            const float x = object->transform()->position().x;
            if (object->name.rfind(prefix, 0) == 0 && x > from && (best < 0.0f || x < best)) best = x;
        }
        return best;
    }

    /// A drawn level, whatever its theme (the theme's sky and ground are the world look's test).
    static void ExpectAWorld(const ScreenShot& shot, const std::string& what) {
        EXPECT_GT(shot.Colours(), 60u) << what << ": not a flat picture";
        EXPECT_GT(shot.Share(300, 420, 940, 470, Grey), 0.25) << what << ": the road on both sides of the car (it may be passing a hazard on either)";
        EXPECT_GT(shot.Share(1045, 25, 1095, 75, Gold), 0.4) << what << ": the coin counter";
    }

    static std::string Name(int level, const char* what) {
        char name[32];
        std::snprintf(name, sizeof name, "level%02d_%s", level, what);
        return name;
    }

};

TEST_P(LevelScreenshots, ComingUpToItsFirstHazard) {
    const int level = GetParam();
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::LevelName(level)));
    runner_.Step(2);
    // The first moving hazard, or the first barrier on a level without any.
    float hazard = -1.0f;
    for (const char* kind : {"Sliding", "Swinging", "Rolling"}) {
        const float x = FirstPast(kind, 100.0f);
        if (x > 0.0f && (hazard < 0.0f || x < hazard)) hazard = x;
    }
    if (hazard < 0.0f) hazard = FirstPast("Barrier", 100.0f);
    ASSERT_GT(hazard, 0.0f);
    const ScreenShot shot = DriveAndTake(hazard, 28.0f, Name(level, "hazard"));
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    ExpectAWorld(shot, "hazard");
    EXPECT_GT(shot.Share(200, 150, 1080, 560, Warning), 0.004) << "the striped hazard ahead";
}

TEST_P(LevelScreenshots, ComingUpToItsFirstGap) {
    const int level = GetParam();
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::LevelName(level)));
    runner_.Step(2);
    const float river = FirstPast("River", 100.0f);
    if (level < 10) {
        EXPECT_LT(river, 0.0f) << "no gap this early";
        return;
    }
    ASSERT_GT(river, 0.0f) << "later levels have gaps";
    const ScreenShot shot = DriveAndTake(river, 45.0f, Name(level, "gap"));
    if (!skipped_.empty()) GTEST_SKIP() << skipped_;
    ExpectAWorld(shot, "gap");
    EXPECT_GT(shot.Share(0, 250, 1280, 500, [](int r, int g, int b) { return b > 120 && b > r + 60 && g > r; }), 0.02)
        << "the water under the gap ahead";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScreenshots, ::testing::Values(5, 10, 15, 20));

}  // namespace
