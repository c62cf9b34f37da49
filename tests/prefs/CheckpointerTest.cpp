#include "platform/prefs/Checkpointer.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/prefs/TestDisk.h"
#include "tests/prefs/WaitUntil.h"
#include "tests/support/StoredValue.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A write-ahead log starts with a 32-byte header holding the page size (big-endian, at byte 8);
// each frame is a 24-byte header and one page.
constexpr uintmax_t kLogHeaderBytes = 32;
constexpr uintmax_t kFrameHeaderBytes = 24;

uintmax_t LogPageSize(const fs::path& log) {
    unsigned char header[kLogHeaderBytes] = {};
    std::ifstream(log, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
    return uintmax_t{header[8]} << 24 | uintmax_t{header[9]} << 16 | uintmax_t{header[10]} << 8 | header[11];
}

// A checkpoint syncs the store file itself; nothing else does once the log is on. (The first
// write to a log that starts over syncs the log's header, as SQLite requires, on whichever
// thread writes it.)
TEST(Checkpointer, WritesLeaveTheCheckpointsToTheBackgroundThread) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    TestDisk disk(folder.path());
    auto store = PreferenceStore::Open(file);
    const int mainThreadSyncsAtOpen = disk.SyncsOnSetUpThread(file);  // creating the file syncs it
    // Enough log for two background passes, short of the bound past which the main thread helps.
    for (int32_t i = 0; i < 2 * Checkpointer::kFramesPerPass; ++i) store->SetInt("Total_Coin", i);
    EXPECT_EQ(disk.SyncsOnSetUpThread(file), mainThreadSyncsAtOpen) << "a write waited for a checkpoint";
    EXPECT_TRUE(WaitUntil([&] { return disk.syncsOnOtherThreads() > 0; }, 10s)) << "nothing checkpointed meanwhile";
}

TEST(Checkpointer, TheLogStaysBoundedUnderWritesInQuickSuccession) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    auto store = PreferenceStore::Open(file);
    constexpr int32_t kWrites = 5 * Checkpointer::kFramesBeforeTheMainThreadHelps;
    for (int32_t i = 0; i < kWrites; ++i) store->SetInt("Total_Coin", i);

    // The log file never shrinks while the store is open, so its size tells the most it held.
    // Each of these writes adds one frame.
    const fs::path log = file.string() + "-wal";
    const uintmax_t frameBytes = LogPageSize(log) + kFrameHeaderBytes;
    const uintmax_t frames = (fs::file_size(log) - kLogHeaderBytes) / frameBytes;
    EXPECT_LT(frames, 3 * Checkpointer::kFramesBeforeTheMainThreadHelps) << "the log grew with the writes";
    EXPECT_EQ(ReadStoredValue(file, "Total_Coin"), kWrites - 1);
}

}  // namespace
}  // namespace platform
