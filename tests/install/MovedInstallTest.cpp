#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int exitCode = -1;
    std::string output;
};

// A shell command's exit code and everything it printed.
Outcome Shell(const std::string& command) {
    Outcome run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (const size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), read);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The game run from a folder of its own, with no content variable, so only the install can answer.
Outcome RunGame(const fs::path& executable, const fs::path& workFolder) {
    return Shell("cd " + Quoted(workFolder) + " && env -u CURVED_ROADS_CONTENT " + Quoted(executable) +
                 " --headless --frames 60 --data-dir " + Quoted(workFolder / "data"));
}

// What a player does with a packaged game: install it somewhere, move the folder, start it.
TEST(MovedInstall, RunsFromWhereverTheFolderIsMoved) {
    TempFolder temp;
    const fs::path first = temp / "first", moved = temp / "elsewhere" / "curved-roads";
    const Outcome install = Shell(std::string(CURVED_CMAKE_COMMAND) + " --install " + Quoted(CURVED_BINARY_DIR) + " --prefix " + Quoted(first));
    ASSERT_EQ(install.exitCode, 0) << install.output;
    fs::create_directories(moved.parent_path());
    fs::rename(first, moved);

    for (const char* file : {"bin/curved_roads", "share/curved-roads/content/build.json", "share/curved-roads/content/scenes/home.json",
                             "share/applications/curved-roads.desktop", "share/icons/hicolor/256x256/apps/curved-roads.png"}) {
        EXPECT_TRUE(fs::is_regular_file(moved / file)) << file << " is not installed";
    }
    std::ifstream desktop(moved / "share/applications/curved-roads.desktop");
    std::stringstream entry;
    entry << desktop.rdbuf();
    EXPECT_NE(entry.str().find("Exec=curved_roads\n"), std::string::npos) << entry.str();
    EXPECT_NE(entry.str().find("Icon=curved-roads\n"), std::string::npos) << entry.str();

    fs::create_directories(temp / "work");
    const Outcome game = RunGame(moved / "bin/curved_roads", temp / "work");
    EXPECT_EQ(game.exitCode, 0) << game.output;
    EXPECT_NE(game.output.find("Content from " + (moved / "share/curved-roads/content").string()), std::string::npos) << game.output;
    EXPECT_NE(game.output.find("Ran 60 frames headless in scene 'Home'"), std::string::npos) << game.output;
    EXPECT_TRUE(fs::exists(temp / "work/data")) << "progress is kept where asked";
}

// Without content beside it the game says where it looked and how to name a folder, and stops;
// it never falls back to the folder it was built from.
TEST(MovedInstall, AnExecutableWithoutContentSaysWhereItLooked) {
    TempFolder temp;
    fs::create_directories(temp / "bin");
    fs::copy_file(fs::path(CURVED_BINARY_DIR) / "apps/curved_roads", temp / "bin/curved_roads");
    const Outcome game = RunGame(temp / "bin/curved_roads", temp.path());
    EXPECT_EQ(game.exitCode, 1) << game.output;
    EXPECT_NE(game.output.find("no content folder found"), std::string::npos) << game.output;
    EXPECT_NE(game.output.find((temp / "bin/content").string()), std::string::npos) << game.output;
    EXPECT_NE(game.output.find("CURVED_ROADS_CONTENT"), std::string::npos) << game.output;
    EXPECT_EQ(game.output.find("Ran 60 frames"), std::string::npos) << game.output;
}

}  // namespace
