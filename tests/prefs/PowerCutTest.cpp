#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/prefs/TestDisk.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Key(int round, int i) { return "round" + std::to_string(round) + ".key" + std::to_string(i); }

// Power cuts at random moments of runs that sync now and then, as the game does at scene
// changes: whatever was written before the last sync must be there afterwards, and the store
// must open cleanly. What came after the last sync may be lost.
TEST(PowerCut, EverythingWrittenBeforeTheLastSyncSurvives) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    std::mt19937 random(20261225);
    // Up to a few background checkpoint passes a round, so a cut can come during one and a
    // sync can come while one runs.
    std::uniform_int_distribution<int> writes(1, 1500);
    std::vector<int> synced;  // by round: how many writes came before its sync
    int kept = 0;
    int lost = 0;
    for (int round = 0; round < 20; ++round) {
        const int beforeSync = writes(random);
        const int afterSync = writes(random);
        std::map<std::string, std::string> atTheCut;
        {
            TestDisk disk(folder.path());
            auto store = PreferenceStore::Open(file);
            for (int i = 0; i < beforeSync; ++i) store->SetInt(Key(round, i), i);
            store->Sync();
            for (int i = beforeSync; i < beforeSync + afterSync; ++i) store->SetInt(Key(round, i), i);
            atTheCut = disk.SyncedImages();
        }  // the store closes cleanly here, but the disk goes back to what the cut left
        TestDisk::Restore(folder.path(), atTheCut);

        LogCapture log;
        auto store = PreferenceStore::Open(file);
        ASSERT_TRUE(log.lines.empty()) << "round " << round << ": " << log.lines.front().text;
        synced.push_back(beforeSync);
        for (int r = 0; r <= round; ++r) {
            for (int i = 0; i < synced[static_cast<size_t>(r)]; ++i) {
                ASSERT_EQ(store->GetInt(Key(r, i)), i) << "round " << r << " write " << i << " after cut " << round;
            }
        }
        for (int i = beforeSync; i < beforeSync + afterSync; ++i) (store->HasKey(Key(round, i)) ? kept : lost) += 1;
    }
    // Not a requirement, a record of what NORMAL trades: writes after the last sync may be lost.
    std::printf("writes after the last sync: %d kept, %d lost by the cut\n", kept, lost);
}

}  // namespace
}  // namespace platform
