#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/StoredValue.h"
#include "tests/support/TempFolder.h"
#include "tests/prefs/TestDisk.h"
#include "tests/prefs/WaitUntil.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Saved progress as an earlier run leaves it.
void SaveProgress(const fs::path& file) {
    auto store = PreferenceStore::Open(file);
    store->SetInt("Total_Coin", 750);
    store->SetInt("Current_level", 4);
}

// Another process's connection to `file`, holding the lock that `sql` takes.
sqlite3* HoldingLock(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    return db;
}

// Runs `check` as a user who may not write the folder: as root (who writes anything) in a child
// that gives up its rights; otherwise with the folder's write permission taken away. The result
// is the check's own code: 0 when every expectation held.
int AsReader(const fs::path& folder, const std::function<int()>& check) {
    if (geteuid() != 0) {
        chmod(folder.c_str(), 0555);
        const int result = check();
        chmod(folder.c_str(), 0755);
        return result;
    }
    chmod(folder.c_str(), 0755);
    const pid_t child = fork();
    if (child == 0) _exit(setgid(65534) == 0 && setuid(65534) == 0 ? check() : 100);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST(UnwritableStore, AReadOnlyFolderShowsTheSavedProgressAndKeepsThisRunsWrites) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    SaveProgress(file);
    const int result = AsReader(folder.path(), [&] {
        LogCapture log;
        auto store = PreferenceStore::Open(file);
        if (store->GetInt("Total_Coin") != 750 || store->GetInt("Current_level") != 4) return 1;
        store->SetInt("Total_Coin", 800);
        if (store->GetInt("Total_Coin") != 800) return 2;
        if (log.lines.size() != 1 || log.lines[0].text.find("cannot be written now") == std::string::npos) return 3;
        return 0;
    });
    EXPECT_EQ(result, 0) << "1: progress not shown, 2: write not read back, 3: not exactly one clear line";
    EXPECT_EQ(ReadStoredValue(file, "Total_Coin"), 750) << "the file is left as it was";
}

TEST(UnwritableStore, ALockHeldByAnotherProcessIsWaitedOutInTheBackground) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    SaveProgress(file);
    sqlite3* other = HoldingLock(file, "BEGIN IMMEDIATE");

    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("Total_Coin"), 750) << "the saved progress shows while the lock is held";
    store->SetInt("Total_Coin", 900);
    store->SetInt("Current_level", 5);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "the game is not held up";
    EXPECT_EQ(store->GetInt("Total_Coin"), 900);
    EXPECT_EQ(log.Count("failed to write"), 1);

    // Held past the main thread's short wait, then let go: the background writer gets there.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(ReadStoredValue(file, "Total_Coin"), 750);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(WaitUntil([&] { return ReadStoredValue(file, "Total_Coin") == 900; }, std::chrono::seconds(10)));
    EXPECT_EQ(ReadStoredValue(file, "Current_level"), 5);
    EXPECT_EQ(store->GetInt("Total_Coin"), 900);
}

TEST(UnwritableStore, ALockHeldAtStartLongerThanAnyWaitStillShowsTheProgress) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    SaveProgress(file);
    // An exclusive lock in the older journal mode keeps even readers out, for longer than the
    // store would ever wait on the main thread.
    sqlite3* other =
        HoldingLock(file, "PRAGMA journal_mode = DELETE; BEGIN EXCLUSIVE; INSERT INTO prefs VALUES('x', 1);");
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    LogCapture log;
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("Total_Coin"), 750);
    EXPECT_EQ(store->GetInt("Current_level"), 4);
    store->SetInt("Total_Coin", 20);
    EXPECT_EQ(store->GetInt("Total_Coin"), 20);
    EXPECT_EQ(log.lines.size(), 1u);
    release.join();
    EXPECT_TRUE(WaitUntil([&] { return ReadStoredValue(file, "Total_Coin") == 20; }, std::chrono::seconds(10)));
    EXPECT_EQ(store->GetInt("Total_Coin"), 20);
    EXPECT_EQ(store->GetInt("Current_level"), 4);
}

TEST(UnwritableStore, AFullDiskAtStartShowsTheProgressAndWritesOnceThereIsRoom) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    SaveProgress(file);
    TestDisk disk(folder.path());
    disk.SetFull(true);
    LogCapture log;
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("Total_Coin"), 750);
    EXPECT_EQ(store->GetInt("Current_level"), 4);
    store->SetInt("Total_Coin", 800);
    EXPECT_EQ(store->GetInt("Total_Coin"), 800);
    EXPECT_EQ(log.lines.size(), 1u);
    disk.SetFull(false);
    store->SetInt("Current_level", 6);
    EXPECT_TRUE(WaitUntil([&] { return ReadStoredValue(file, "Total_Coin") == 800; }, std::chrono::seconds(10)));
    EXPECT_TRUE(WaitUntil([&] { return ReadStoredValue(file, "Current_level") == 6; }, std::chrono::seconds(10)));
    EXPECT_EQ(store->GetInt("Current_level"), 6);
}

}  // namespace
}  // namespace platform
