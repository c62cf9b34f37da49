/*
 * Checks where the game looks for its content folder and how it refuses when it finds none. Each
 * case lays out folders under a temporary prefix and gives FindContentFolder the asked folder, the
 * variable's value and the executable's folder. The result is a path, or an empty path with an
 * error text. The cases fix the order: command line, variable, beside the executable, then the
 * installed share folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/app/ContentLocation.h"
#include "tests/support/TempFolder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Holding a build.json is what makes a folder count as content here, and an empty scene list is
// enough. The temporary stream closes at the end of its statement, so the file is complete before
// the search.
void MakeContent(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "build.json") << "{\"scenes\": []}";
}

// A prefix with folders of every kind the game might be started among; each case names which hold
// content, what was asked, and where the game must read from (empty: it refuses, naming why).
TEST(ContentLocation, TakesTheFirstFolderThatHoldsABuildList) {
    struct Case {
        const char* name;
        std::vector<std::string> withContent;  // relative to the prefix
        std::string asked;                     // --content, relative to the prefix
        std::string variable;                  // CURVED_ROADS_CONTENT, relative to the prefix
        std::string expected;                  // relative to the prefix
        std::string errorPart;
    };
    // A folder that was asked for explicitly never falls back: both error cases have usable
    // content in bin/content and must still be refused.
    const Case cases[] = {
        {"beside the executable", {"bin/content", "share/curved-roads/content"}, "", "", "bin/content", ""},
        {"installed layout", {"share/curved-roads/content"}, "", "", "share/curved-roads/content", ""},
        {"the variable over the install", {"share/curved-roads/content", "mine"}, "", "mine", "mine", ""},
        {"the command line over the variable", {"mine", "theirs"}, "theirs", "mine", "theirs", ""},
        {"an asked folder without content is an error", {"bin/content"}, "empty", "", "", "--content"},
        {"a variable without content is an error", {"bin/content"}, "", "empty", "", "CURVED_ROADS_CONTENT="},
        {"nothing anywhere", {}, "", "", "", "no content folder found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new prefix each round keeps one case's folders from being found by the next.
        TempFolder prefix;
        fs::create_directories(prefix / "bin");
        // Exists but has no build list, so the error cases test missing content rather than a
        // missing folder.
        fs::create_directories(prefix / "empty");
        for (const auto& folder : c.withContent) MakeContent(prefix / folder);
        const std::string asked = c.asked.empty() ? "" : (prefix / c.asked).string();
        const std::string variable = c.variable.empty() ? "" : (prefix / c.variable).string();
        std::string error;
        // An unset variable is passed as null, as getenv would give it. Otherwise the pointer
        // leads into the local string, which must live through the call.
        const fs::path found = FindContentFolder(asked, c.variable.empty() ? nullptr : variable.c_str(), prefix / "bin", error);
        if (c.expected.empty()) {
            EXPECT_TRUE(found.empty()) << found;
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        } else {
            EXPECT_EQ(found, prefix / c.expected) << error;
            EXPECT_TRUE(error.empty()) << error;
        }
    }
}

TEST(ContentLocation, TheErrorListsEveryFolderLookedIn) {
    TempFolder prefix;
    std::string error;
    // The bin folder is never created in this test; the places to look are worked out from its
    // path alone.
    EXPECT_TRUE(FindContentFolder("", nullptr, prefix / "bin", error).empty());
    EXPECT_NE(error.find((prefix / "bin/content").string()), std::string::npos) << error;
    EXPECT_NE(error.find((prefix / "share/curved-roads/content").string()), std::string::npos) << error;
}

TEST(ContentLocation, TheExecutableFolderIsThisTestProgramsOwn) {
    const fs::path folder = ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    // A path such as /a/bin/ has no filename and its parent is /a/bin, whereas /a/bin has the
    // parent /a.
    EXPECT_TRUE(folder.has_filename()) << "no trailing separator: its parent is the prefix";
    EXPECT_TRUE(fs::exists(folder / "test_app")) << folder;
}

}  // namespace
