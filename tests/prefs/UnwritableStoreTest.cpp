#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/StoredValue.h"
#include "tests/support/TempFolder.h"
#include "tests/prefs/TestDisk.h"
#include "tests/prefs/WaitUntil.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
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

constexpr uid_t kNobody = 65534;

// Runs `body` in a child process as a user who owns `folder` and what is in it, and who can take
// away and give back the right to write the folder (`writable`). Root writes anything, so as root
// the child hands the folder to nobody and becomes nobody. The child's own expectations decide
// the result: 0 when every one of them held.
int AsFolderOwner(const fs::path& folder, const std::function<void(const std::function<void(bool)>& writable)>& body) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        bool ready = true;
        if (geteuid() == 0) {
            for (const auto& entry : fs::directory_iterator(folder)) ready &= lchown(entry.path().c_str(), kNobody, kNobody) == 0;
            ready &= chown(folder.c_str(), kNobody, kNobody) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
        }
        if (!ready) _exit(100);
        body([&](bool writable) { chmod(folder.c_str(), writable ? 0755 : 0555); });
        std::fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST(UnwritableStore, AReadOnlyFolderShowsTheSavedProgressAndKeepsThisRunsWrites) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    SaveProgress(file);
    const int result = AsFolderOwner(folder.path(), [&](const auto& writable) {
        writable(false);
        LogCapture log;
        auto store = PreferenceStore::Open(file);
        EXPECT_EQ(store->GetInt("Total_Coin"), 750) << "the saved progress shows";
        EXPECT_EQ(store->GetInt("Current_level"), 4);
        store->SetInt("Total_Coin", 800);
        EXPECT_EQ(store->GetInt("Total_Coin"), 800) << "this run's write is read back";
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].text.find("cannot be written now"), std::string::npos) << log.lines[0].text;
    });
    EXPECT_EQ(result, 0);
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

// A store whose last write is still only in its log, with the log's index file gone, as a phone
// leaves it when the game is killed and the index is cleaned away: 1234 coins in the file itself,
// 1934 in the log.
void LeaveProgressInTheLog(const fs::path& file) {
    TempFolder scratch;
    const fs::path copy = scratch / "prefs.sqlite";
    {
        auto store = PreferenceStore::Open(copy);
        store->SetInt("Total_Coin", 1234);
        store->Sync();
        store->SetInt("Total_Coin", 1934);
        // Copied while the store is open: closing would fold the log into the file.
        fs::copy_file(copy, file);
        fs::copy_file(copy.string() + "-wal", file.string() + "-wal");
    }
    ASSERT_EQ(ReadStoredValue(file, "Total_Coin", true), 1234) << "the file itself holds the older value";
}

TEST(UnwritableStore, AReadOnlyFolderShowsTheProgressInTheLogAndAddsThisRunsCoinsToIt) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    LeaveProgressInTheLog(file);
    ASSERT_FALSE(fs::exists(file.string() + "-shm"));
    const int result = AsFolderOwner(folder.path(), [&](const auto& writable) {
        writable(false);
        LogCapture log;
        auto store = PreferenceStore::Open(file);
        EXPECT_EQ(store->GetInt("Total_Coin"), 1934) << "the newest coins, from the log";
        store->SetInt("Total_Coin", store->GetInt("Total_Coin") + 50);  // a coin picked up this run
        EXPECT_EQ(store->GetInt("Total_Coin"), 1984);
        EXPECT_EQ(log.Count("cannot be written now"), 1);
        writable(true);
        EXPECT_TRUE(WaitUntil([&] { return ReadStoredValue(file, "Total_Coin") == 1984; }, std::chrono::seconds(10)))
            << "once it can, the store writes this run's coins on top of the newest: "
            << ReadStoredValue(file, "Total_Coin");
        EXPECT_TRUE(WaitUntil([&] { return store->GetInt("Total_Coin") == 1984 && log.Count("saved again") == 1; },
                              std::chrono::seconds(10)));
        EXPECT_EQ(log.lines.size(), 2u);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadStoredValue(file, "Total_Coin"), 1984);
}

// This run's two writes to a store whose write lock another process holds.
struct WritesUnderALock {
    explicit WritesUnderALock(const fs::path& file) {
        SaveProgress(file);
        other = HoldingLock(file, "BEGIN IMMEDIATE");
        store = PreferenceStore::Open(file);
        store->SetInt("Total_Coin", 900);
        store->SetInt("Current_level", 5);
    }
    sqlite3* other;
    std::unique_ptr<PreferenceStore> store;
};

TEST(UnwritableStore, ALockHeldUntilTheGameQuitsIsWaitedForABoundThenWhatWasNotSavedIsNamed) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    auto [other, store] = WritesUnderALock(file);
    LogCapture log;
    const auto quit = std::chrono::steady_clock::now();
    store.reset();  // the game quits with the lock still held
    EXPECT_LT(std::chrono::steady_clock::now() - quit, std::chrono::seconds(10)) << "quitting is not held up for long";
    ASSERT_EQ(log.Count("not saved"), 1);
    const std::string& line = log.lines.back().text;
    EXPECT_NE(line.find("Total_Coin = 900"), std::string::npos) << line;
    EXPECT_NE(line.find("Current_level = 5"), std::string::npos) << line;
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(ReadStoredValue(file, "Total_Coin"), 750);
}

TEST(UnwritableStore, ALockLetGoWhileTheGameQuitsStillGetsThisRunsWrites) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    auto [other, store] = WritesUnderALock(file);
    LogCapture log;
    std::thread release([other = other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    // The background writer is given up at quit, and the lock is still held when quitting begins.
    store.reset();
    release.join();
    EXPECT_EQ(ReadStoredValue(file, "Total_Coin"), 900);
    EXPECT_EQ(ReadStoredValue(file, "Current_level"), 5);
    EXPECT_EQ(log.Count("not saved"), 0);
}

TEST(UnwritableStore, EveryFailureToWriteIsFollowedByOneSavedAgainLineOnceWritesLand) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    SaveProgress(file);
    LogCapture log;
    auto store = PreferenceStore::Open(file);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        sqlite3* other = HoldingLock(file, "BEGIN IMMEDIATE");
        store->SetInt("Total_Coin", 900 + round);
        store->SetInt("Current_level", 5 + round);
        EXPECT_EQ(log.Count("failed to write"), round);
        EXPECT_EQ(log.Count("saved again"), round - 1) << "nothing is saved while the lock is held";
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        EXPECT_TRUE(WaitUntil([&] { return store->GetInt("Total_Coin") == 900 + round && log.Count("saved again") == round; },
                              std::chrono::seconds(10)));
        EXPECT_EQ(ReadStoredValue(file, "Total_Coin"), 900 + round);
        store->SetInt("Level", round);
        store->Sync();
        EXPECT_EQ(log.Count("saved again"), round) << "said once, not at every write";
    }
    EXPECT_EQ(log.lines.size(), 4u);
}

}  // namespace
}  // namespace platform
