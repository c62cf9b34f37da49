#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A store of ours big enough to span many pages, cut to `keep` bytes.
void WriteTruncatedStore(const fs::path& file, double keep) {
    {
        auto store = PreferenceStore::Open(file);
        for (int i = 0; i < 1500; ++i) store->SetInt("PrchasedVehicle" + std::to_string(i), i);
    }
    fs::resize_file(file, static_cast<uintmax_t>(static_cast<double>(fs::file_size(file)) * keep));
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

const DamageCase kDamage[] = {
    {"GarbageBytes", [](const fs::path& f) { WriteBytes(f, std::string(4096, '\x5a') + "\x01\x02\x03"); }},
    {"TextFile", [](const fs::path& f) { WriteBytes(f, "Total_Coin=500\nCurrent_Car=2\n"); }},
    {"HeaderOnly", [](const fs::path& f) { WriteBytes(f, std::string("SQLite format 3\0", 16) + "\x10"); }},
    {"TruncatedToHalf", [](const fs::path& f) { WriteTruncatedStore(f, 0.5); }},
    {"TruncatedToSixtyPercent", [](const fs::path& f) { WriteTruncatedStore(f, 0.6); }},
    {"DirectoryInTheWay",
     [](const fs::path& f) {
         fs::create_directory(f);
         WriteBytes(f / "inside.txt", "keep me");
     }},
    {"ForeignSchema",
     [](const fs::path& f) { RunSql(f, "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO users VALUES(1,'x');"); }},
    {"ForeignTableNamedLikeOurs", [](const fs::path& f) { RunSql(f, "CREATE TABLE prefs(a, b, c);"); }},
    {"OurMarkerWithoutTheTable", [](const fs::path& f) { RunSql(f, "PRAGMA application_id = 1129467974;"); }},
    {"GarbageWithLogBeside",
     [](const fs::path& f) {
         WriteBytes(f, "not a database at all");
         WriteBytes(f.string() + "-wal", "stale log bytes");
     }},
};

class DamagedStore : public ::testing::TestWithParam<DamageCase> {};

// Every entry of the folder whose name starts with "prefs.sqlite.corrupt-", SQLite companions aside.
std::vector<fs::path> SetAsideCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with("prefs.sqlite.corrupt-") && !companion) found.push_back(entry.path());
    }
    return found;
}

TEST_P(DamagedStore, IsReportedOnceMovedAsideAndReplacedByAFreshStore) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    GetParam().damage(file);
    const bool wasDirectory = fs::is_directory(file);
    const std::string original = wasDirectory ? std::string() : ReadBytes(file);
    const bool hadLog = fs::exists(file.string() + "-wal");

    LogCapture log;
    auto store = PreferenceStore::Open(file);

    const auto copies = SetAsideCopies(folder.path());
    ASSERT_EQ(copies.size(), 1u);
    const fs::path& aside = copies.front();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].kind, LogKind::Error);
    EXPECT_NE(log.lines[0].text.find(file.string() + "\""), std::string::npos) << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find(aside.string()), std::string::npos) << log.lines[0].text;
    if (wasDirectory) {
        EXPECT_EQ(ReadBytes(aside / "inside.txt"), "keep me");
    } else {
        EXPECT_EQ(ReadBytes(aside), original) << "the damaged file must be kept as it was";
    }
    // SQLite drops a log it cannot read; either way the old one must not sit beside the fresh store.
    if (hadLog) {
        EXPECT_NE(ReadBytes(file.string() + "-wal"), "stale log bytes");
    }

    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->File(), file);
    EXPECT_EQ(store->GetInt("Total_Coin"), 0);
    store->SetInt("Total_Coin", 77);
    store.reset();

    LogCapture reopenLog;
    auto reopened = PreferenceStore::Open(file);
    EXPECT_EQ(reopened->GetInt("Total_Coin"), 77);
    EXPECT_TRUE(reopenLog.lines.empty());
    EXPECT_EQ(SetAsideCopies(folder.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStore, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedStoreNames, SecondDamageInTheSameSecondKeepsBothCopies) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    LogCapture log;
    WriteBytes(file, "first bad file");
    PreferenceStore::Open(file);
    WriteBytes(file, "second bad file");
    PreferenceStore::Open(file);

    const auto copies = SetAsideCopies(folder.path());
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(copies[0]), ReadBytes(copies[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first bad file", "second bad file"}));
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(UnusableStoreFolder, FallsBackToMemoryWithOneLine) {
    TempFolder folder;
    // A plain file where the folder should be: no store can be created there, even as root.
    WriteBytes(folder / "blocker", "a file, not a folder");
    const fs::path file = folder.path() / "blocker" / "prefs.sqlite";

    LogCapture log;
    auto store = PreferenceStore::Open(file);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].kind, LogKind::Error);
    EXPECT_NE(log.lines[0].text.find(file.string()), std::string::npos) << log.lines[0].text;

    EXPECT_FALSE(store->IsPersistent());
    store->SetInt("Total_Coin", 5);
    EXPECT_EQ(store->GetInt("Total_Coin"), 5);
    EXPECT_EQ(ReadBytes(folder / "blocker"), "a file, not a folder");
    EXPECT_EQ(log.lines.size(), 1u) << "writes to the fallback store are not errors";
}

TEST(EmptyStoreFile, BecomesAStoreWithoutComplaint) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    WriteBytes(file, "");
    LogCapture log;
    auto store = PreferenceStore::Open(file);
    store->SetInt("Level", 3);
    EXPECT_EQ(store->GetInt("Level"), 3);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(SetAsideCopies(folder.path()).empty());
}

}  // namespace
}  // namespace platform
