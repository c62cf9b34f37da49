#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/prefs/WaitUntil.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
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
    PreferenceStore::Open(file)->SetInt("Level", 7);
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("Level"), 7);
}

TEST(PreferenceStore, ExtremeValuesRoundTrip) {
    TempFolder folder;
    const auto file = folder / "prefs.sqlite";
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
    const std::vector<std::string> keys = {
        "it's",           "\"quoted\"",  "x'); DROP TABLE prefs; --", "a%b_c", "?1",   "",
        "trailing space ", "Total_Coin", "total_coin", "k\0hidden"s,           "é✓", "line\nbreak"};
    {
        auto store = PreferenceStore::Open(file);
        for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int32_t>(i) + 100);
    }
    auto store = PreferenceStore::Open(file);
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store->GetInt(keys[i]), static_cast<int32_t>(i) + 100) << i;
    // Near misses must not match: no case folding, no pattern matching, no cut at the NUL.
    EXPECT_FALSE(store->HasKey("TOTAL_COIN"));
    EXPECT_FALSE(store->HasKey("aXbYc"));
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_FALSE(store->HasKey("trailing space"));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(PreferenceStore, WriteThatCannotReachTheDiskIsStillReadBackInThisRun) {
    TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    auto store = PreferenceStore::Open(file);
    store->SetInt("Total_Coin", 100);
    // Another connection holds the file locked, so the next write fails after the busy wait.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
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
