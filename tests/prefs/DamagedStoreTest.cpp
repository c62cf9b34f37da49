/*
 * Puts damaged, foreign, empty, blocked and newer preference files in front of
 * PreferenceStore::Open and checks what becomes of the file, the log and the values. Most tests
 * build a file in a temporary folder, remember its bytes, start a LogCapture, open the store and
 * then compare. The input is made in three ways: raw bytes, SQL run through a separate SQLite
 * connection, and garbage written over chosen b-tree pages. The order matters: bytes must be
 * remembered before Open, which may move the file, and a store must be closed before its file is
 * measured or edited.
 */
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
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
    // A file that cannot be opened yields an empty string, so a missing file and an empty one read
    // alike.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // A failed ASSERT leaves just this helper, which has to return void for that; the calling test
    // runs on.
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closing the last connection folds any log into the file, so callers can read the file's
    // bytes right afterwards.
    sqlite3_close(db);
}

// A store of ours big enough to span many pages, cut to `keep` bytes.
void WriteTruncatedStore(const fs::path& file, double keep) {
    {
        // The inner scope closes the store, so the size below is taken from a file nobody is
        // writing to.
        auto store = PreferenceStore::Open(file);
        for (int i = 0; i < 1500; ++i) store->SetInt("PrchasedVehicle" + std::to_string(i), i);
    }
    // `keep` is used as a fraction of the size: with 0.5, a file of 40960 bytes ends at 20480.
    fs::resize_file(file, static_cast<uintmax_t>(static_cast<double>(fs::file_size(file)) * keep));
}

// The log of a store whose every write since it was made is still only in the log.
std::string LogHoldingProgress() {
    TempFolder scratch;
    const fs::path file = scratch / "prefs.sqlite";
    auto store = PreferenceStore::Open(file);
    store->SetInt("Total_Coin", 1934);
    store->SetInt("Current_Car", 2);
    // The log has to be read while the store is open, because SQLite removes it when the last
    // connection closes. The return value is built before `store` is destroyed.
    return ReadBytes(file.string() + "-wal");
}

// `name` becomes the last part of the test's name, so it must be unique and made of letters,
// digits or underscores. `damage` gets a path where nothing exists yet and must leave something
// there.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

// GoogleTest finds this through the argument's namespace and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Each entry must leave something Open refuses to use as it stands, since the test expects exactly
// one copy set aside. In HeaderOnly the explicit length 16 keeps the NUL that ends SQLite's magic
// string; with the extra byte the file has 17 bytes, short of the full 100-byte header.
const DamageCase kDamage[] = {
    {"GarbageBytes", [](const fs::path& f) { WriteBytes(f, std::string(4096, '\x5a') + "\x01\x02\x03"); }},
    {"TextFile", [](const fs::path& f) { WriteBytes(f, "Total_Coin=500\nCurrent_Car=2\n"); }},
    {"HeaderOnly", [](const fs::path& f) { WriteBytes(f, std::string("SQLite format 3\0", 16) + "\x10"); }},
    {"TruncatedToHalf", [](const fs::path& f) { WriteTruncatedStore(f, 0.5); }},
    {"TruncatedToSixtyPercent", [](const fs::path& f) { WriteTruncatedStore(f, 0.6); }},
    {"DirectoryInTheWay",
     [](const fs::path& f) {
         // The file inside lets the test see that the folder was moved together with its contents.
         fs::create_directory(f);
         WriteBytes(f / "inside.txt", "keep me");
     }},
    {"ForeignSchema",
     [](const fs::path& f) { RunSql(f, "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO users VALUES(1,'x');"); }},
    {"ForeignTableNamedLikeOurs", [](const fs::path& f) { RunSql(f, "CREATE TABLE prefs(a, b, c);"); }},
    {"OurMarkerWithoutTheTable", [](const fs::path& f) { RunSql(f, "PRAGMA application_id = 1129467974;"); }},
    {"EmptyFileWithLogBeside",
     [](const fs::path& f) {
         // An empty file alone is accepted, as EmptyStoreFile shows. Here the log beside it still
         // holds writes, so the pair has to be kept.
         WriteBytes(f, "");
         WriteBytes(f.string() + "-wal", LogHoldingProgress());
     }},
    {"GarbageWithLogBeside",
     [](const fs::path& f) {
         // The log's 15 bytes are shorter than the 32-byte header of a write-ahead log, so SQLite
         // finds no frame in it.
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
        // A damaged file moved together with its log counts as one copy, not two.
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with("prefs.sqlite.corrupt-") && !companion) found.push_back(entry.path());
    }
    // Directory order is unspecified, so a caller expecting several copies must not rely on their
    // positions.
    return found;
}

// Runs once for each entry of kDamage and follows the file through two opens: the first must set
// it aside and start afresh, the second must find an ordinary store and stay silent.
TEST_P(DamagedStore, IsReportedOnceMovedAsideAndReplacedByAFreshStore) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    GetParam().damage(file);
    // All of this is recorded before Open moves the file away. A directory has no bytes of its own
    // to compare, so its inner file is checked instead.
    const bool wasDirectory = fs::is_directory(file);
    const std::string original = wasDirectory ? std::string() : ReadBytes(file);
    const bool hadLog = fs::exists(file.string() + "-wal");
    const std::string originalLog = hadLog ? ReadBytes(file.string() + "-wal") : std::string();

    // Starts after the damage is done, because some cases open stores of their own while preparing
    // it.
    LogCapture log;
    auto store = PreferenceStore::Open(file);

    const auto copies = SetAsideCopies(folder.path());
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_EQ(copies.size(), 1u);
    const fs::path& aside = copies.front();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].kind, LogKind::Error);
    // The closing quote matters: the copy's path begins with the same text, so the bare path would
    // be found even if the line named just the copy.
    EXPECT_NE(log.lines[0].text.find(file.string() + "\""), std::string::npos) << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find(aside.string()), std::string::npos) << log.lines[0].text;
    if (wasDirectory) {
        EXPECT_EQ(ReadBytes(aside / "inside.txt"), "keep me");
    } else {
        EXPECT_EQ(ReadBytes(aside), original) << "the damaged file must be kept as it was";
    }
    // SQLite drops a log it cannot read; either way the old one must not sit beside the fresh store.
    if (hadLog) {
        EXPECT_EQ(ReadBytes(aside.string() + "-wal"), originalLog) << "the log is kept with its file";
        // With no log there ReadBytes gives an empty string, which also differs from the old log,
        // so both outcomes pass.
        EXPECT_NE(ReadBytes(file.string() + "-wal"), originalLog);
    }

    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->File(), file);
    // Nothing may leak in from the old data: the log in EmptyFileWithLogBeside holds 1934 for this
    // key, yet the fresh store must read 0.
    EXPECT_EQ(store->GetInt("Total_Coin"), 0);
    store->SetInt("Total_Coin", 77);
    // Closes the store first, so that the value read below comes from the file.
    store.reset();

    LogCapture reopenLog;
    auto reopened = PreferenceStore::Open(file);
    EXPECT_EQ(reopened->GetInt("Total_Coin"), 77);
    EXPECT_TRUE(reopenLog.lines.empty());
    // Still the one copy from the first open; the second must not set anything aside.
    EXPECT_EQ(SetAsideCopies(folder.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStore, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

// The two opens run back to back, so a copy named by the clock alone could take the first one's
// place. Both contents must still be found.
TEST(DamagedStoreNames, SecondDamageInTheSameSecondKeepsBothCopies) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    LogCapture log;
    WriteBytes(file, "first bad file");
    // The returned store is a temporary and is closed at the end of this statement, before the
    // file is overwritten below.
    PreferenceStore::Open(file);
    WriteBytes(file, "second bad file");
    PreferenceStore::Open(file);

    const auto copies = SetAsideCopies(folder.path());
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(copies[0]), ReadBytes(copies[1])};
    // Sorted because the folder may list the two copies in either order.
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

    // Open still hands back a usable store here. It keeps values for this run, and the plain file
    // blocking the path stays untouched.
    EXPECT_FALSE(store->IsPersistent());
    store->SetInt("Total_Coin", 5);
    EXPECT_EQ(store->GetInt("Total_Coin"), 5);
    EXPECT_EQ(ReadBytes(folder / "blocker"), "a file, not a folder");
    EXPECT_EQ(log.lines.size(), 1u) << "writes to the fallback store are not errors";
}

// SQLite takes a file of zero bytes for a new, empty database, so this is no damage: no log line
// and no copy set aside.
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

// Reads `width` bytes, at most 4, with the highest first: 0x10 0x00 gives 16, then 16 * 256 + 0 =
// 4096. The cast to unsigned char stops a byte above 0x7f from being sign-extended over the higher
// bits. The caller must keep at + width within the string.
uint32_t BigEndian(const std::string& bytes, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// `type` is compared with a page's first byte. In SQLite's file format 0x0a marks a leaf page of
// an index b-tree and 0x02 an inner one.
struct PageCase {
    const char* name;
    char type;  // the kind of page of the key table that is damaged
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class DamagedPage : public ::testing::TestWithParam<PageCase> {};

// Overwrites one page of a healthy store, then counts which keys survive the next Open. The log
// line has to state the same number of recovered keys as the test counts itself.
TEST_P(DamagedPage, KeysOnEveryOtherPageAreRecoveredIntoTheFreshStore) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    constexpr int kKeys = 1500;
    {
        auto store = PreferenceStore::Open(file);
        // Stores i + 1 rather than i, so that no key holds 0, the value a missing key reads.
        for (int i = 0; i < kKeys; ++i) store->SetInt("PrchasedVehicle" + std::to_string(i), i + 1);
    }
    // The middle page of that kind, filled with garbage.
    std::string bytes = ReadBytes(file);
    // SQLite keeps the page size in bytes 16 and 17 of the file header.
    const size_t pageSize = BigEndian(bytes, 16, 2);
    std::vector<size_t> pages;
    // Starts at the second page, because the first begins with the file header and not with a page
    // type.
    for (size_t at = pageSize; at + pageSize <= bytes.size(); at += pageSize) {
        if (bytes[at] == GetParam().type) pages.push_back(at);
    }
    ASSERT_FALSE(pages.empty());
    // Of five matching pages this takes index 2; with a single one it takes that.
    const size_t damaged = pages[pages.size() / 2];
    // The number of cells sits 3 bytes into the page header and must be read before the garbage
    // goes over it.
    const uint32_t keysOnThePage = BigEndian(bytes, damaged + 3, 2);
    bytes.replace(damaged, pageSize, std::string(pageSize, '\x5a'));
    WriteBytes(file, bytes);

    LogCapture log;
    auto store = PreferenceStore::Open(file);
    const auto copies = SetAsideCopies(folder.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies.front()), bytes) << "the damaged file is kept as it was";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text.find('\n'), std::string::npos) << "one line: " << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find("recovered"), std::string::npos) << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find(copies.front().string()), std::string::npos) << log.lines[0].text;

    int lost = 0;
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = "PrchasedVehicle" + std::to_string(i);
        if (!store->HasKey(key)) {
            ++lost;
        } else {
            EXPECT_EQ(store->GetInt(key), i + 1) << key;
        }
    }
    // Inner pages of an index b-tree carry keys too, so the bound holds for both cases. With an
    // inner page damaged, the keys on the leaves below it must still be found.
    EXPECT_LE(lost, static_cast<int>(keysOnThePage)) << "only the keys of the damaged page are gone";
    // The space after the number ends it; without it, 149 would also match a line saying 1490.
    EXPECT_NE(log.lines[0].text.find("recovered " + std::to_string(kKeys - lost) + " "), std::string::npos)
        << log.lines[0].text;

    store->SetInt("Total_Coin", 40);
    store.reset();
    LogCapture reopenLog;
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("PrchasedVehicle0"), 1) << "the recovered keys are on disk";
    EXPECT_TRUE(reopenLog.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Pages, DamagedPage,
                         ::testing::Values(PageCase{"Leaf", 0x0a}, PageCase{"Inner", 0x02}),
                         [](const auto& info) { return std::string(info.param.name); });

// The page numbers an inner page of the key table points to.
std::vector<size_t> Children(const std::string& bytes, size_t pageAt) {
    // The rightmost child is kept in the page header at offset 8, apart from the cells, and comes
    // first in the result. The cell offsets start at byte 12, two bytes each and counted from the
    // page's start, so the one for cell 3 is at 18. Each cell opens with the 4-byte number of its
    // left child.
    std::vector<size_t> children = {BigEndian(bytes, pageAt + 8, 4)};
    const uint32_t cells = BigEndian(bytes, pageAt + 3, 2);
    for (uint32_t i = 0; i < cells; ++i) children.push_back(BigEndian(bytes, pageAt + BigEndian(bytes, pageAt + 12 + 2 * i, 2), 4));
    return children;
}

// Breaks the inner page above a known leaf while that leaf's newest version exists only in the
// log. Recovery must therefore find the leaf without its parent and also prefer the log's version
// of it.
TEST(DamagedPage, AKeyBelowADamagedInnerPageIsRecoveredWithTheValueItsLogHolds) {
    TempFolder folder;
    const fs::path made = folder / "prefs-made.sqlite";
    // Sorted among the others, so that walking the table from either end stops before it.
    constexpr const char* kKey = "PrchasedVehicle75_Coin";
    {
        auto store = PreferenceStore::Open(made);
        for (int i = 0; i < 1500; ++i) store->SetInt("PrchasedVehicle" + std::to_string(i), i + 1);
        store->SetInt(kKey, 1234);
    }
    // The leaf holding the key and the inner page above it.
    std::string bytes = ReadBytes(made);
    const size_t pageSize = BigEndian(bytes, 16, 2);
    // Integer division rounds down to the page's start: a key found at 9000 with pages of 4096
    // gives 2 * 4096 = 8192.
    const size_t leafAt = bytes.find(kKey) / pageSize * pageSize;
    ASSERT_EQ(bytes[leafAt], 0x0a) << "the key sits on a leaf";
    size_t parentAt = 0;
    for (size_t at = pageSize; at + pageSize <= bytes.size(); at += pageSize) {
        if (bytes[at] != 0x02) continue;
        const auto children = Children(bytes, at);
        // Page numbers count from 1, so the leaf at 8192 is page 3.
        if (std::find(children.begin(), children.end(), leafAt / pageSize + 1) != children.end()) parentAt = at;
    }
    // Offset 0 can stand for "not found" because the search skips the first page.
    ASSERT_NE(parentAt, 0u);

    // A later run's coins, only in the log so far (the same width: no page changes shape).
    const fs::path file = folder / "prefs.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(made.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL; UPDATE prefs SET value = 1934 WHERE key = 'PrchasedVehicle75_Coin';", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // `bytes` was read before the update, so its leaf still says 1234. The damage goes into a
    // second file, and `made` stays whole.
    bytes.replace(parentAt, pageSize, std::string(pageSize, '\x5a'));
    WriteBytes(file, bytes);
    const std::string logBytes = ReadBytes(made.string() + "-wal");
    WriteBytes(file.string() + "-wal", logBytes);
    // Closed only after the log has been copied, since closing would fold it into `made` and
    // delete it.
    sqlite3_close(db);

    LogCapture log;
    auto store = PreferenceStore::Open(file);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text.find('\n'), std::string::npos) << "one line: " << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find("recovered"), std::string::npos) << log.lines[0].text;
    EXPECT_EQ(store->GetInt(kKey), 1934) << "the log's copy of the page, not the older one in the file";
    const auto copies = SetAsideCopies(folder.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies.front()), bytes) << "the damaged file is kept as it was, its log beside it";
    EXPECT_EQ(ReadBytes(copies.front().string() + "-wal"), logBytes);
    EXPECT_EQ(store->GetInt("PrchasedVehicle0"), 1);
}

// `coins` is 1500 where a table named prefs is still there to read, and 0 where it was renamed.
// Each `sql` leaves WAL mode first, so any log found afterwards was made by the open under test.
struct NewerCase {
    const char* name;
    const char* sql;  // run on a store of ours
    int32_t coins;    // what the game reads under "Total_Coin"
};

void PrintTo(const NewerCase& c, std::ostream* os) { *os << c.name; }

class NewerStore : public ::testing::TestWithParam<NewerCase> {};

// The newer file must come through open, write, sync and close byte for byte, while this run still
// sees its own write.
TEST_P(NewerStore, IsOpenedReadOnlyWithALineAndNeverReplaced) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("Total_Coin", 1500);
    }
    RunSql(file, GetParam().sql);
    // Taken after the SQL, so it is the newer layout that must stay unchanged.
    const std::string before = ReadBytes(file);

    LogCapture log;
    auto store = PreferenceStore::Open(file);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("newer"), std::string::npos) << log.lines[0].text;
    EXPECT_EQ(store->GetInt("Total_Coin"), GetParam().coins);
    store->SetInt("Total_Coin", 1600);
    EXPECT_EQ(store->GetInt("Total_Coin"), 1600) << "this run still reads its own write";
    // Sync and close are the moments when a held write could still reach the disk, so both come
    // before the bytes are compared.
    store->Sync();
    store.reset();

    EXPECT_TRUE(SetAsideCopies(folder.path()).empty());
    EXPECT_EQ(ReadBytes(file), before) << "the newer store is left as it was";
    EXPECT_FALSE(fs::exists(file.string() + "-wal"));
}

INSTANTIATE_TEST_SUITE_P(
    Versions, NewerStore,
    ::testing::Values(
        NewerCase{"ExtraColumn",
                  "PRAGMA journal_mode = DELETE; PRAGMA user_version = 2;"
                  "ALTER TABLE prefs ADD COLUMN changed INTEGER NOT NULL DEFAULT 0;",
                  1500},
        NewerCase{"RenamedTable",
                  "PRAGMA journal_mode = DELETE; PRAGMA user_version = 2; ALTER TABLE prefs RENAME TO settings;", 0},
        NewerCase{"SameTableLaterVersion", "PRAGMA journal_mode = DELETE; PRAGMA user_version = 7;", 1500}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
