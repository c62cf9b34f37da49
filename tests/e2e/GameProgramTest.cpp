// The game program as a script runs it: its exit status and the lines it prints must say whether
// it did what it was asked.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "tests/support/TempFolder.h"

namespace {

struct ProgramRun {
    int exitStatus = -1;
    std::string output;  // stdout and stderr together
};

// The offscreen video driver draws without a display, as the screenshot tests do. In the sanitizer
// build the program would end on the GL driver's own leaks at exit; the tests read its status.
ProgramRun RunGame(const std::string& arguments) {
    const std::string command = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" " + std::string(CURVED_GAME_PROGRAM) + " " + arguments + " 2>&1";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    const int status = ::pclose(pipe);
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

int CountLines(const std::string& text, const std::string& fragment) {
    int count = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
}

TEST(GameProgram, SavesTheScreenshotItWasAskedFor) {
    TempFolder data;
    const std::filesystem::path shot = data / "home.png";
    const ProgramRun run = RunGame("--frames 3 --width 320 --height 180 --data-dir " + data.path().string() + " --screenshot " + shot.string());
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    std::ifstream png(shot, std::ios::binary);
    char signature[8] = {};
    png.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

struct UnsavedShot {
    const char* what;
    std::string (*path)(const TempFolder&);
    const char* reasonMentions;
};

void PrintTo(const UnsavedShot& shot, std::ostream* os) { *os << shot.what; }

class UnsavedScreenshot : public testing::TestWithParam<UnsavedShot> {};

TEST_P(UnsavedScreenshot, EndsInFailureWithOneLine) {
    TempFolder data;
    std::ofstream(data / "plain.txt") << "a file, not a folder";
    const std::string path = GetParam().path(data);
    const ProgramRun run = RunGame("--frames 3 --width 320 --height 180 --data-dir " + data.path().string() + " --screenshot " + path);
    EXPECT_EQ(run.exitStatus, 4) << run.output;
    EXPECT_EQ(CountLines(run.output, "could not save the screenshot"), 1) << run.output;
    EXPECT_EQ(CountLines(run.output, "could not save the screenshot: cannot write " + path + ": " + GetParam().reasonMentions), 1)
        << run.output;
}

INSTANTIATE_TEST_SUITE_P(Cases, UnsavedScreenshot,
                         testing::Values(UnsavedShot{"full_device", [](const TempFolder&) { return std::string("/dev/full"); }, "No space"},
                                         UnsavedShot{"below_a_file", [](const TempFolder& d) { return (d / "plain.txt" / "shot.png").string(); },
                                                     "Not a directory"}),
                         [](const testing::TestParamInfo<UnsavedShot>& info) { return std::string(info.param.what); });

TEST(GameProgram, RefusesAWindowSizeItCannotOpen) {
    for (const char* size : {"--width 0", "--height -5", "--width 100000"}) {
        const ProgramRun run = RunGame(std::string(size) + " --frames 1");
        EXPECT_EQ(run.exitStatus, 2) << size << ": " << run.output;
        EXPECT_EQ(run.output.find("no display"), std::string::npos) << size << ": " << run.output;
    }
}

}  // namespace

namespace {

/// The numbers of the line "Replay: finished after N steps at X Y Z; recorded M steps at X Y Z".
std::pair<std::string, std::string> ReplayedAndRecorded(const std::string& output) {
    const size_t line = output.find("Replay: finished after ");
    if (line == std::string::npos) return {};
    const size_t split = output.find("; recorded ", line);
    const size_t end = output.find('\n', line);
    if (split == std::string::npos || split > end) return {};
    const size_t from = line + std::string("Replay: finished after ").size();
    return {output.substr(from, split - from), output.substr(split + std::string("; recorded ").size(), end - split - 11)};
}

// A player's run written by --record and driven again by --replay, both without a window: the
// replay ends where the recording did, in the same step, and a file that is not a record is
// refused with one line.
TEST(GameProgram, ReplaysARecordedRunToTheSameFinish) {
    TempFolder data;
    const std::string file = (data / "level1.run").string();
    const ProgramRun recorded =
        RunGame("--headless --autopilot --scene 1 --frames 1900 --data-dir " + (data / "a").string() + " --record " + file);
    ASSERT_EQ(recorded.exitStatus, 0) << recorded.output;
    EXPECT_EQ(CountLines(recorded.output, "Run recorded: " + file), 1) << recorded.output;

    const ProgramRun replayed = RunGame("--headless --frames 1900 --data-dir " + (data / "b").string() + " --replay " + file);
    ASSERT_EQ(replayed.exitStatus, 0) << replayed.output;
    const auto [again, before] = ReplayedAndRecorded(replayed.output);
    ASSERT_FALSE(again.empty()) << replayed.output;
    EXPECT_EQ(again, before) << replayed.output;

    std::ofstream(data / "not_a_run.txt") << "hello";
    const ProgramRun refused = RunGame("--headless --frames 3 --replay " + (data / "not_a_run.txt").string());
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_EQ(CountLines(refused.output, "--replay: "), 1) << refused.output;
}

}  // namespace
