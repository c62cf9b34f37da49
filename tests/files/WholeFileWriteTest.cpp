/*
 * Tests writing a whole file at once: the content and mode of the result, the error text when a
 * path can't be written, and that a failed write keeps the old file. Each test works in its own
 * temporary folder and counts the entries there to show that no helper file is left behind.
 */
#include "platform/files/WholeFileWrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"

using platform::WriteWholeFile;

namespace {

// Gives an empty string if the file can't be opened, so a missing file fails the comparison rather
// than throwing.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WholeFileWrite, WritesANewFileAndReplacesAnOldOneWithTheUsualMode) {
    TempFolder folder;
    std::string error;
    ASSERT_TRUE(WriteWholeFile(folder / "level.json", "first", error)) << error;
    EXPECT_EQ(Read(folder / "level.json"), "first");
    struct stat made {};
    ASSERT_EQ(::stat((folder / "level.json").c_str(), &made), 0);
    // The mask can only be read by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the expected mode is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(made.st_mode & 0777, 0666 & ~mask) << "a written file must not stay private like a temporary one";
    ASSERT_TRUE(WriteWholeFile(folder / "level.json", "second, longer", error)) << error;
    EXPECT_EQ(Read(folder / "level.json"), "second, longer");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary left beside it";
}

// The path is a function of the folder because the temporary folder does not exist until the test
// body runs. The lambdas capture nothing and so convert to plain function pointers.
struct RefusedWrite {
    const char* what;
    std::filesystem::path (*file)(const TempFolder&);
    const char* reasonMentions;
};

// GoogleTest finds this by its name and prints the case's description instead of the struct's raw
// bytes.
void PrintTo(const RefusedWrite& write, std::ostream* os) { *os << write.what; }

class RefusedWholeFileWrite : public testing::TestWithParam<RefusedWrite> {};

// Root may write anywhere a plain folder allows, so these cases fail for any user.
TEST_P(RefusedWholeFileWrite, SaysWhichFileAndWhy) {
    TempFolder folder;
    std::ofstream(folder / "plain.txt") << "a file, not a folder";
    std::filesystem::create_directory(folder / "scenes");
    const std::filesystem::path file = GetParam().file(folder);
    std::string error;
    EXPECT_FALSE(WriteWholeFile(file, "text", error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().reasonMentions), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedWholeFileWrite,
    testing::Values(RefusedWrite{"a full device", [](const TempFolder&) { return std::filesystem::path("/dev/full"); }, "No space"},
                    RefusedWrite{"below a file", [](const TempFolder& f) { return f / "plain.txt" / "shot.png"; }, "Not a directory"},
                    RefusedWrite{"a missing folder", [](const TempFolder& f) { return f / "missing" / "shot.png"; }, "No such file"},
                    RefusedWrite{"a folder", [](const TempFolder& f) { return f / "scenes"; }, "it is a folder"},
                    RefusedWrite{"below procfs", [](const TempFolder&) { return std::filesystem::path("/proc/curved-roads.png"); }, "cannot write"}));

// A disk that fills halfway through: the old file stays whole and no partial file is left.
// The file size limit stands in for the full disk, in a child so the limit ends with it.
TEST(WholeFileWrite, AFailedWriteLeavesTheOldFileWhole) {
    TempFolder folder;
    const std::filesystem::path file = folder / "level.json";
    std::ofstream(file) << "the old level";
    // 100000 bytes against a limit of 4096 makes the write fail partway. The child reports through
    // its exit status, since a failed expectation inside it would not reach the parent's results.
    const int status = ExitStatusWithFileSizeLimit(4096, [&] {
        std::string error;
        const bool written = WriteWholeFile(file, std::string(100000, 'x'), error);
        // Returns 0 only if the write was refused and the error names the system's reason; a
        // success or another reason gives 1.
        return !written && error.find("File too large") != std::string::npos ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "the write past the limit must fail with its reason";
    EXPECT_EQ(Read(file), "the old level");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
