#include "platform/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A store file in a fresh temp folder (TMPDIR decides which disk), removed afterwards.
class TempStore {
public:
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "curved-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
        store_ = platform::PreferenceStore::Open(folder_ / "prefs.sqlite");
    }
    ~TempStore() {
        // The store has to be closed before its folder is deleted, so it is released here and not
        // left to the member destructors, which run after this body.
        store_.reset();
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }
    platform::PreferenceStore* operator->() { return store_.get(); }

private:
    fs::path folder_;
    std::unique_ptr<platform::PreferenceStore> store_;
};

void BM_PrefsSetInt(benchmark::State& state) {
    TempStore store;
    if (!store->IsPersistent()) state.SkipWithError("no store file could be created");
    int32_t value = 0;
    // The value grows on each pass, so no write repeats the number already stored.
    for (auto _ : state) store->SetInt("Total_Coin", ++value);
}
BENCHMARK(BM_PrefsSetInt)->UseRealTime();

// The same upsert with every commit synced to the disk (synchronous=FULL, as the store did
// before), side by side with the one above on the same disk: what NORMAL saves per write.
void BM_PrefsSetIntSyncedEveryWrite(benchmark::State& state) {
    TempStore store;  // creates the file with the store's schema
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    if (sqlite3_open(store->File().c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "INSERT INTO prefs(key, value) VALUES('Total_Coin', ?1) "
                               "ON CONFLICT(key) DO UPDATE SET value = excluded.value", -1, &upsert, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot open the store file");
    }
    int32_t value = 0;
    for (auto _ : state) {
        sqlite3_bind_int(upsert, 1, ++value);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_PrefsSetIntSyncedEveryWrite)->UseRealTime();

void BM_PrefsGetInt(benchmark::State& state) {
    TempStore store;
    // Fills the store with 64 keys, so the timed read has to pick one entry out of many.
    for (int i = 0; i < 64; ++i) store->SetInt("PrchasedVehicle" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("PrchasedVehicle17"));
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
