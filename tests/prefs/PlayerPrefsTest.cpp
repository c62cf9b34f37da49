/*
 * Checks how PlayerPrefs, a static front over one current store, picks its file and behaves when
 * none was opened. Tests steer the choice through XDG_DATA_HOME, HOME and SetDataFolder, then read
 * and write through the static calls. That state is shared by the whole process, so the fixture
 * and ScopedEnv put it back after each test.
 */
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because a later setenv or unsetenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // An empty optional means the variable was not set, which is different from set to an
        // empty string.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Not copied, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

class PlayerPrefsTest : public ::testing::Test {
protected:
    // Runs before folder_ is destroyed, so the store is dropped while its folder still exists.
    void TearDown() override {
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::SetDataFolder({});
    }
    TempFolder folder_;
};

TEST_F(PlayerPrefsTest, WithoutOpeningAnythingUsesMemoryAndTouchesNoFile) {
    // Both variables point at the empty folder, so a file created by default would show up there.
    ScopedEnv xdg("XDG_DATA_HOME", folder_.path().c_str());
    ScopedEnv home("HOME", folder_.path().c_str());
    EXPECT_EQ(PlayerPrefs::GetInt("Total_Coin"), 0);
    PlayerPrefs::SetInt("Total_Coin", 30);
    EXPECT_EQ(PlayerPrefs::GetInt("Total_Coin"), 30);
    EXPECT_TRUE(fs::is_empty(folder_.path()));

    PlayerPrefs::Use(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("Total_Coin"), 0) << "a dropped in-memory store keeps nothing";
}

TEST_F(PlayerPrefsTest, DefaultFileFollowsXdgThenHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(PlayerPrefs::DefaultFile(), fs::path("/data/xdg/curved-roads/prefs.sqlite"));
    }
    // Unset, empty and relative values all count as no setting, and HOME decides.
    for (const char* ignoredXdg : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignoredXdg);
        EXPECT_EQ(PlayerPrefs::DefaultFile(), fs::path("/home/player/.local/share/curved-roads/prefs.sqlite"));
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    // Hides the outer `home`. Destructors run in reverse, so "/home/player" comes back first and
    // the original value last.
    ScopedEnv noHome("HOME", nullptr);
    EXPECT_TRUE(PlayerPrefs::DefaultFile().empty());
}

TEST_F(PlayerPrefsTest, DataFolderSettingWinsOverEnvironment) {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    PlayerPrefs::SetDataFolder(folder_ / "custom");
    EXPECT_EQ(PlayerPrefs::DefaultFile(), folder_ / "custom" / "prefs.sqlite");
}

TEST_F(PlayerPrefsTest, OpenDefaultPersistsAcrossReopening) {
    ScopedEnv xdg("XDG_DATA_HOME", folder_.path().c_str());
    PlayerPrefs::OpenDefault();
    PlayerPrefs::SetInt("Current_Car", 2);
    PlayerPrefs::Use(nullptr);
    // Reads 0 because dropping the store leaves an empty one in memory, not the file; the value
    // returns after the next OpenDefault.
    EXPECT_EQ(PlayerPrefs::GetInt("Current_Car"), 0);

    PlayerPrefs::OpenDefault();
    EXPECT_EQ(PlayerPrefs::GetInt("Current_Car"), 2);
    EXPECT_TRUE(fs::exists(folder_ / "curved-roads" / "prefs.sqlite"));
}

TEST_F(PlayerPrefsTest, OpenDefaultWithNowhereToGoLogsOnceAndStillPlays) {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    LogCapture log;
    PlayerPrefs::OpenDefault();
    PlayerPrefs::SetInt("Total_Coin", 9);
    EXPECT_EQ(PlayerPrefs::GetInt("Total_Coin"), 9);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].kind, LogKind::Error);
}

TEST_F(PlayerPrefsTest, UseHandsInAStore) {
    auto store = PreferenceStore::OpenInMemory();
    store->SetInt("Level", 4);
    PlayerPrefs::Use(std::move(store));
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 4);
}

}  // namespace
}  // namespace platform
