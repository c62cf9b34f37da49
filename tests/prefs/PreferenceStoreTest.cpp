/*
 * Checks the basic contract of PreferenceStore: what reads return, what survives a reopen, how odd
 * keys and extreme values are kept, and what happens when the disk refuses a write. Tests that
 * need the disk close one store and open another on the same file, so the second cannot answer
 * from the first one's memory. The later tests also use plain SQLite connections, to hold a lock
 * or to see the stored value without the store's 32-bit limit.
 */
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/prefs/WaitUntil.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(PreferenceStore, MissingKeyReadsZero) {
    TempFolder folder;
    auto store = PreferenceStore::Open(folder / "prefs.sqlite");
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("Total_Coin"), 0);
    EXPECT_FALSE(store->HasKey("Total_Coin"));
}

TEST(PreferenceStore, WriteIsVisibleAtOnceAndOverwrites) {
    TempFolder folder;
    auto store = PreferenceStore::Open(folder / "prefs.sqlite");
    store->SetInt("Total_Coin", 250);
    EXPECT_EQ(store->GetInt("Total_Coin"), 250);
    EXPECT_TRUE(store->HasKey("Total_Coin"));
    store->SetInt("Total_Coin", 40);
    EXPECT_EQ(store->GetInt("Total_Coin"), 40);
    EXPECT_EQ(store->GetInt("Current_Car"), 0) << "writing one key leaves others missing";
}

// GetInt returns 0 for a missing key as well, so HasKey alone can tell the two apart.
TEST(PreferenceStore, ZeroWrittenIsAKey) {
    auto store = PreferenceStore::OpenInMemory();
    store->SetInt("PrchasedVehicle3", 0);
    EXPECT_TRUE(store->HasKey("PrchasedVehicle3"));
    EXPECT_EQ(store->GetInt("PrchasedVehicle3"), 0);
}

TEST(PreferenceStore, ValuesSurviveClosingAndReopening) {
    TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("Total_Coin", 1200);
        store->SetInt("Current_Car", 3);
        // Written twice so that the reopened store shows the last value wins on disk too.
        store->SetInt("Current_Car", 4);
    }
    LogCapture log;
    auto reopened = PreferenceStore::Open(file);
    EXPECT_EQ(reopened->GetInt("Total_Coin"), 1200);
    EXPECT_EQ(reopened->GetInt("Current_Car"), 4);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

TEST(PreferenceStore, CreatesMissingFolders) {
    TempFolder folder;
    const auto file = folder.path() / "a" / "b" / "prefs.sqlite";
    // The temporary store is closed at the end of this statement, before the next line opens the
    // file again.
    PreferenceStore::Open(file)->SetInt("Level", 7);
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("Level"), 7);
}

TEST(PreferenceStore, ExtremeValuesRoundTrip) {
    TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    // Covers both ends of the 32-bit range, the value next to the lowest, both signs around zero,
    // and one that does not fit in 16 bits.
    const std::vector<int32_t> values = {std::numeric_limits<int32_t>::min(), -1, 1,
                                         std::numeric_limits<int32_t>::max(), -2147483647, 65536};
    {
        auto store = PreferenceStore::Open(file);
        for (size_t i = 0; i < values.size(); ++i) store->SetInt("v" + std::to_string(i), values[i]);
    }
    auto store = PreferenceStore::Open(file);
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(store->GetInt("v" + std::to_string(i)), values[i]) << i;
}

TEST(PreferenceStore, KeysAreStoredVerbatim) {
    TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    using namespace std::string_literals;
    // Mixes SQL quoting, a parameter name, LIKE wildcards, an empty key and two keys differing in
    // case. The s suffix keeps the NUL inside "k\0hidden"; as a plain literal it would end at "k".
    const std::vector<std::string> keys = {
        "it's",           "\"quoted\"",  "x'); DROP TABLE prefs; --", "a%b_c", "?1",   "",
        "trailing space ", "Total_Coin", "total_coin", "k\0hidden"s,           "é✓", "line\nbreak"};
    {
        auto store = PreferenceStore::Open(file);
        // Each key gets its own nonzero number, so keys that ran together would show: if case were
        // folded, Total_Coin would read 108, not 107.
        for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int32_t>(i) + 100);
    }
    auto store = PreferenceStore::Open(file);
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store->GetInt(keys[i]), static_cast<int32_t>(i) + 100) << i;
    // Near misses must not match: no case folding, no pattern matching, no cut at the NUL.
    EXPECT_FALSE(store->HasKey("TOTAL_COIN"));
    // Would match the stored "a%b_c" if keys were compared with LIKE.
    EXPECT_FALSE(store->HasKey("aXbYc"));
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_FALSE(store->HasKey("trailing space"));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A write that fails on a locked file must be logged once and still be readable in this run. Once
// the lock is gone, a later write has to reach the disk.
TEST(PreferenceStore, WriteThatCannotReachTheDiskIsStillReadBackInThisRun) {
    TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    auto store = PreferenceStore::Open(file);
    store->SetInt("Total_Coin", 100);
    // Another connection holds the file locked, so the next write fails after the busy wait.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // An exclusive transaction keeps other connections from writing until the ROLLBACK below,
    // which must come before the write of 400.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    store->SetInt("Total_Coin", 350);
    EXPECT_EQ(log.Count("failed to write"), 1);
    EXPECT_EQ(store->GetInt("Total_Coin"), 350) << "the game reads its own write at once";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store->SetInt("Total_Coin", 400);
    // The background writer that took over after the failure may still hold the write; the value
    // reaches the disk as soon as it commits, which is moments, not a later write.
    EXPECT_TRUE(WaitUntil([&] { return PreferenceStore::Open(file)->GetInt("Total_Coin") == 400; }, std::chrono::seconds(5)))
        << "a later successful write reaches the disk";
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// What the file holds under `key`, in SQLite's own text for it (no 32-bit cut).
std::string StoredNumber(const std::filesystem::path& file, const char* key) {
    // Uses its own connection and reads the value as text, so a number beyond 32 bits comes back
    // whole. A failed open or a missing row leaves "(missing)".
    sqlite3* db = nullptr;
    std::string value = "(missing)";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
        // The text belongs to the statement, so it is copied into `value` before the statement is
        // finalized.
        if (sqlite3_step(stmt) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

struct WideCase {
    const char* stored;  // an SQL value written straight into the file by another program
    int32_t read;        // what the game reads
};

// Values that do not fit are clamped to the nearest 32-bit limit on reading: 5000000000 reads as
// 2147483647. Writing that same number back must leave 5000000000 in the file, while a different
// value replaces it.
TEST(PreferenceStore, ValuesBeyondThirtyTwoBitsAreClampedWithALineAndNeverWrittenBack) {
    // The lowest value is spelled -2147483647 - 1 because 2147483648 does not fit an int, and the
    // minus sign is applied only after the literal.
    const WideCase cases[] = {{"5000000000", 2147483647},
                              {"-5000000000", -2147483647 - 1},
                              {"2147483648", 2147483647},
                              {"9223372036854775807", 2147483647},
                              {"1e39", 2147483647},
                              {"-1e39", -2147483647 - 1}};
    TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    // Creates the file and its prefs table, then closes, so the SQL below has a table to insert
    // into.
    PreferenceStore::Open(file)->SetInt("Level", 3);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string sql = "INSERT INTO prefs VALUES('k" + std::to_string(i) + "', " + cases[i].stored + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(db);
    std::vector<std::string> stored;
    // Remembers SQLite's own spelling, which for values such as 1e39 need not be the text in the
    // case table.
    for (size_t i = 0; i < std::size(cases); ++i) stored.push_back(StoredNumber(file, ("k" + std::to_string(i)).c_str()));

    LogCapture log;
    auto store = PreferenceStore::Open(file);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string key = "k" + std::to_string(i);
        EXPECT_EQ(store->GetInt(key), cases[i].read) << cases[i].stored;
        EXPECT_EQ(store->GetInt(key), cases[i].read) << "read twice, said once";
        // A screen that writes back what it read changes nothing the player did.
        store->SetInt(key, store->GetInt(key));
    }
    EXPECT_EQ(store->GetInt("Level"), 3);
    // Every key was read three times in the loop, yet six keys give six lines, and "Level", which
    // is in range, adds none.
    ASSERT_EQ(log.lines.size(), std::size(cases)) << "one line per key out of range";
    EXPECT_NE(log.lines[0].text.find("\"k0\""), std::string::npos) << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find("5000000000"), std::string::npos) << log.lines[0].text;
    store->SetInt("k0", 100);  // the player's own change is written
    // Closes the store so that the new value is in the file before it is read directly.
    store.reset();
    EXPECT_EQ(StoredNumber(file, "k0"), "100");
    // Starts at 1 because k0 now holds 100.
    for (size_t i = 1; i < std::size(cases); ++i) {
        EXPECT_EQ(StoredNumber(file, ("k" + std::to_string(i)).c_str()), stored[i]) << cases[i].stored << " kept as stored";
    }
}

}  // namespace
}  // namespace platform
