/*
 * Calls the levelgen command in process, with string streams in place of the console, and checks
 * its exit status, its messages and the files it leaves. The refused runs share one table-driven
 * test, which also watches that nothing lands in the default folder. The disk-full case runs in a
 * child process and hands its output back through files.
 */
#include "tools/levelgen/WriteCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"
#include "tools/levelgen/LevelFiles.h"

using levelgen::RunWriteCommand;

namespace {

// A missing file reads as an empty string, so it fails a comparison with expected text instead of
// throwing.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Outcome {
    int status;
    std::string out, err;
};

Outcome RunLevelgen(const std::vector<std::string>& arguments, const std::string& defaultContent) {
    std::ostringstream out, err;
    const int status = RunWriteCommand(arguments, defaultContent, out, err);
    return {status, out.str(), err.str()};
}

TEST(LevelgenCommand, WritesEveryGeneratedFileIntoTheFolderNamed) {
    TempFolder content;
    const Outcome outcome = RunLevelgen({content.path().string()}, "/nonexistent-default");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    // The expected list is worked out after the run, from the levels found in the folder just
    // written.
    for (const auto& [path, text] : levelgen::GeneratedFiles(levelgen::LastGeneratedLevel(content.path()))) {
        EXPECT_EQ(Read(content / path), text) << path;
        EXPECT_NE(outcome.out.find("wrote " + (content / path).string() + "\n"), std::string::npos) << path;
    }
}

TEST(LevelgenCommand, HelpPrintsTheUsageAndWritesNothing) {
    TempFolder defaultContent;
    for (const char* flag : {"--help", "-h"}) {
        const Outcome outcome = RunLevelgen({flag}, defaultContent.path().string());
        EXPECT_EQ(outcome.status, 0);
        EXPECT_NE(outcome.out.find("usage: levelgen"), std::string::npos) << flag;
        // If the flag were taken for a folder name, it would appear as a relative path in the
        // working folder.
        EXPECT_FALSE(std::filesystem::exists(flag)) << "a folder named " << flag << " was made";
        EXPECT_TRUE(std::filesystem::is_empty(defaultContent.path())) << flag;
    }
}

struct RefusedRun {
    const char* what;
    // Takes the scratch folder as a parameter because that folder exists only once the test body
    // runs, long after the table is built. It is a plain function pointer, so the lambdas in the
    // table cannot capture anything.
    std::vector<std::string> (*arguments)(const TempFolder&);
    int status;
    const char* errorMentions;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const RefusedRun& run, std::ostream* os) { *os << run.what; }

class RefusedLevelgenRun : public testing::TestWithParam<RefusedRun> {};

TEST_P(RefusedLevelgenRun, ExitsWithOneClearLine) {
    TempFolder scratch;
    std::ofstream(scratch / "plain.txt") << "a file, not a folder";
    // The default folder is named but not created, so its existence at the end would show that a
    // refused run fell back to it.
    const Outcome outcome = RunLevelgen(GetParam().arguments(scratch), (scratch / "default").string());
    EXPECT_EQ(outcome.status, GetParam().status) << outcome.err;
    // Only the first line of the error output is searched, so a mention further down does not
    // count. Without a newline, substr takes the whole text.
    EXPECT_NE(outcome.err.substr(0, outcome.err.find('\n')).find(GetParam().errorMentions), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out.find("wrote"), std::string::npos) << outcome.out;
    EXPECT_FALSE(std::filesystem::exists(scratch / "default")) << "nothing is written into the default folder";
}

// The cases that expect 2 are wrong arguments; those that expect 1 name a place that cannot be
// used as a folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedLevelgenRun,
    testing::Values(
        RefusedRun{"empty name", [](const TempFolder&) { return std::vector<std::string>{""}; }, 2, "must be named"},
        RefusedRun{"two folders", [](const TempFolder& s) { return std::vector<std::string>{s.path().string(), "more"}; }, 2, "at most one"},
        RefusedRun{"an option", [](const TempFolder&) { return std::vector<std::string>{"--force"}; }, 2, "'--force'"},
        RefusedRun{"a file", [](const TempFolder& s) { return std::vector<std::string>{(s / "plain.txt").string()}; }, 1, "is not a folder"},
        RefusedRun{"a device", [](const TempFolder&) { return std::vector<std::string>{"/dev/full"}; }, 1, "/dev/full is not a folder"},
        RefusedRun{"below a file", [](const TempFolder& s) { return std::vector<std::string>{(s / "plain.txt" / "content").string()}; }, 1,
                   "cannot make the folder"},
        RefusedRun{"unwritable", [](const TempFolder&) { return std::vector<std::string>{"/proc/curved-roads-content"}; }, 1,
                   "cannot make the folder /proc/curved-roads-content"}));

// A disk that fills while the generator writes (a file size limit stands in, in a child process so
// the limit ends with it): the run fails, says which file, and every file keeps its old text.
TEST(LevelgenCommand, AFullDiskFailsAndLeavesTheOldFilesWhole) {
    TempFolder content;
    const auto files = levelgen::GeneratedFiles(levelgen::LastGeneratedLevel(content.path()));
    // Old text goes in before the limit applies, so a file that was cut short or replaced can be
    // told from one left alone.
    for (const auto& [path, text] : files) {
        std::filesystem::create_directories((content / path).parent_path());
        std::ofstream(content / path) << "old " << path;
    }
    // Strings filled in the child process do not reach this one, so its output travels through
    // files. They are kept apart from the content folder and are written under the same 1024-byte
    // limit.
    TempFolder report;
    const int status = ExitStatusWithFileSizeLimit(1024, [&] {
        std::ostringstream out, err;
        const int exitStatus = RunWriteCommand({content.path().string()}, "", out, err);
        std::ofstream(report / "err") << err.str();
        std::ofstream(report / "out") << out.str();
        return exitStatus;
    });
    EXPECT_EQ(status, 1);
    // "File too large" is the system's message for a write that passes the file size limit.
    EXPECT_NE(Read(report / "err").find("File too large"), std::string::npos) << Read(report / "err");
    EXPECT_EQ(Read(report / "out"), "") << "no file was written whole, so none may be reported as written";
    for (const auto& [path, text] : files) EXPECT_EQ(Read(content / path), "old " + path) << path;
}

}  // namespace
