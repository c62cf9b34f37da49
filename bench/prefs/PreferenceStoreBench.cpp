#include "platform/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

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
    for (auto _ : state) store->SetInt("Total_Coin", ++value);
}
BENCHMARK(BM_PrefsSetInt)->UseRealTime();

void BM_PrefsGetInt(benchmark::State& state) {
    TempStore store;
    for (int i = 0; i < 64; ++i) store->SetInt("PrchasedVehicle" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("PrchasedVehicle17"));
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
