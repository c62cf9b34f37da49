#include <benchmark/benchmark.h>

#include "bench/frame/AllocationCounter.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/race_vehicle/TestTrack.h"

using namespace platform;

namespace {

// Frames run before counting, so caches, pools and rings have reached their working size. On the
// test track the car meets the north wall at frame 323: its first dent gives the body a mesh of
// its own, the crash sound gets its buffer and the sparks their list, once each.
constexpr int kWarmUpFrames = 400;

// Runs one headless frame per iteration and reports the heap allocations each frame made.
// Goal: news_per_frame 0 (our code); mallocs_per_frame is what the C libraries allocate.
void MeasureSteadyFrames(benchmark::State& state, HeadlessRunner& runner) {
    runner.Step(kWarmUpFrames);
    const bench::AllocationCounts before = bench::AllocationsSoFar();
    for (auto _ : state) runner.Step();
    const bench::AllocationCounts after = bench::AllocationsSoFar();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["news_per_frame"] = static_cast<double>(after.news - before.news) / frames;
    state.counters["mallocs_per_frame"] = static_cast<double>(after.mallocs - before.mallocs) / frames;
}

// The test track headless, the player's car under full throttle.
void BM_AllocationsTestTrackFrame(benchmark::State& state) {
    PlayerPrefs::Use(PreferenceStore::OpenInMemory());
    {
        TestTrack track;
        if (!track.Load()) {
            state.SkipWithError("the test track did not load");
        } else {
            track.player->demands.accelFwd = 1.0f;
            MeasureSteadyFrames(state, track.runner);
        }
    }
    PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_AllocationsTestTrackFrame)->Iterations(500)->Unit(benchmark::kMicrosecond);

// The home scene headless, left alone.
void BM_AllocationsHomeFrame(benchmark::State& state) {
    PlayerPrefs::Use(PreferenceStore::OpenInMemory());
    {
        HeadlessRunner runner;
        if (!runner.scenes().LoadBuildList() || !runner.scenes().LoadSceneImmediately(0)) {
            state.SkipWithError("the home scene did not load");
        } else {
            MeasureSteadyFrames(state, runner);
        }
    }
    PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_AllocationsHomeFrame)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
