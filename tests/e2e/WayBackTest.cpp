/*
 * Drives scene changes with Esc presses alone, on a headless runner and an in-memory preference
 * store that are new for each test. The build list is loaded first, because both the choice of
 * scenes and the loading by index depend on it.
 */
#include <gtest/gtest.h>

#include "game/keys/SceneNumbering.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/engine/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/EscapeKey.h"

using namespace platform;

namespace {

class WayBack : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        ASSERT_TRUE(runner.scenes().LoadBuildList());
    }
    void TearDown() override {
        // The time scale is global and a pause menu may have changed it, so it is put back for the
        // next test.
        Time::SetTimeScale(1.0f);
        PlayerPrefs::Use(nullptr);
    }
    HeadlessRunner runner;
};

// Esc (the phone's back action) leads home from every demo scene: at once, or through a pause
// menu when the scene has one.
TEST_F(WayBack, EscLeadsHomeFromEverySceneAfterTheLevels) {
    int checked = 0;
    const int levels = SceneNumbering::LevelCount(runner.scenes().buildList());
    for (const BuildEntry& entry : runner.scenes().buildList().entries()) {
        if (entry.index <= levels) continue;
        ASSERT_TRUE(runner.scenes().LoadSceneImmediately(entry.index)) << entry.file;
        runner.Step(5);
        PressEscape(runner);
        // A scene with a pause menu is still loaded after the first press, and the second press
        // leaves through that menu.
        if (runner.scene().buildIndex() != SceneNumbering::Home) PressEscape(runner);
        EXPECT_TRUE(runner.RunUntil([&] { return runner.scene().buildIndex() == SceneNumbering::Home; }, 5.0f)) << entry.file;
        ++checked;
    }
    // Without this, a build list with nothing after the levels would pass with no scene tried.
    EXPECT_GE(checked, 4);
}

TEST_F(WayBack, EscOnTheHomeSceneStaysHome) {
    ASSERT_TRUE(runner.scenes().LoadSceneImmediately(SceneNumbering::Home));
    // Home loaded again would keep its build index, so the scene object is compared instead.
    const Scene* home = &runner.scene();
    runner.Step(5);
    PressEscape(runner);
    PressEscape(runner);
    runner.RunFor(3.0f);
    EXPECT_EQ(&runner.scene(), home);
}

}  // namespace
