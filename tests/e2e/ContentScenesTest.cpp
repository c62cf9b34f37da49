/*
 * Loads each entry of the build list in turn on one shared runner, steps it thirty frames and
 * fails on an error line logged meanwhile. The list is first compared with the level files on
 * disk, because the loop visits list entries and would never notice a level file without one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
    // Home, then every level file in play order; demo scenes follow the last level.
    EXPECT_EQ(list.ByIndex(SceneNumbering::Home)->name, "Home");
    int levelFiles = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::string(CURVED_CONTENT_DIR) + "/scenes")) {
        // The level map shares the prefix of the level files without being a level, so
        // level_01.json counts and level_map.json does not.
        if (file.path().filename().string().starts_with("level_") && file.path().filename() != "level_map.json") ++levelFiles;
    }
    EXPECT_GT(levelFiles, 1);
    EXPECT_EQ(SceneNumbering::LevelCount(list), levelFiles) << "a level file the chain of \"Level N\" entries misses";
    for (int level = SceneNumbering::FirstLevel; level <= SceneNumbering::LevelCount(list); ++level) {
        // File numbers are padded to two digits: level 3 is level_03.json, level 12 is
        // level_12.json.
        EXPECT_EQ(list.ByIndex(level)->file, "scenes/level_" + std::string(level < 10 ? "0" : "") + std::to_string(level) + ".json");
    }
    for (const BuildEntry& entry : list.entries()) {
        // A capture for each entry, in place before the load, ties errors from loading as well as
        // running to that scene.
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
