#include <gtest/gtest.h>

#include "game/keys/SceneNumbering.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"

using namespace platform;

namespace {

// Every scene the game ships must load and run without a single error line.
TEST(ContentScenes, EveryBuildListSceneLoadsAndRunsCleanly) {
    HeadlessRunner runner;
    ASSERT_TRUE(runner.scenes().LoadBuildList());
    const BuildList& list = runner.scenes().buildList();
    // Home, then the twenty levels in play order; demo scenes follow the last level.
    EXPECT_EQ(list.ByIndex(SceneNumbering::Home)->name, "Home");
    EXPECT_EQ(SceneNumbering::LevelCount(list), 20);
    for (int level = SceneNumbering::FirstLevel; level <= SceneNumbering::LevelCount(list); ++level) {
        EXPECT_EQ(list.ByIndex(level)->file, "scenes/level_" + std::string(level < 10 ? "0" : "") + std::to_string(level) + ".json");
    }
    for (const BuildEntry& entry : list.entries()) {
        LogCapture log;
        ASSERT_TRUE(runner.scenes().LoadSceneImmediately(entry.index)) << entry.file;
        runner.Step(30);
        EXPECT_EQ(runner.scene().buildIndex(), entry.index);
        for (const LogLine& line : log.lines) {
            EXPECT_NE(line.kind, LogKind::Error) << entry.file << ": " << line.text;
        }
    }
}

}  // namespace
