#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "game/keys/LevelRecords.h"
#include "game/keys/SceneNumbering.h"
#include "game/replay/GhostStore.h"
#include "game/replay/RunRecord.h"
#include "game/replay/RunRecorder.h"
#include "game/race/VehicleCamera.h"
#include "game/track/LevelRoad.h"
#include "game/race/VehicleControl.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/Window.h"
#include "platform/loading/BuildList.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/race_vehicle/TestTrack.h"

using namespace platform;

namespace {

// A 1280x720 offscreen window with its GL context; null, with the benchmark skipped, when none can be had.
std::unique_ptr<Window> OpenWindow(benchmark::State& state, std::string& error) {
    auto window = Window::OpenOffscreen(1280, 720, error);
    if (!window) state.SkipWithError(("no display or GL ES 3 context: " + error).c_str());
    return window;
}

// Times one whole frame per iteration, each waited on until the GPU has finished it.
void TimeDrawnFrames(benchmark::State& state, HeadlessRunner& runner, const RenderSystem& render) {
    glFinish();
    for (auto _ : state) {
        runner.Step();
        glFinish();
    }
    state.counters["draw_calls"] = render.drawCalls();
    state.counters["triangles"] = static_cast<double>(render.meshTriangles());
}

// A level (the benchmark's argument) from its file to its first frame, headless: reading,
// checking and building the scene (kit, road lofted along its spline, coins, hazards, interface),
// the car placed, one frame run. Every level of the build list; goal: under 150 ms for
// BM_LoadLevel/20, the longest.
void BM_LoadLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    PlayerPrefs::Use(PreferenceStore::OpenInMemory());
    HeadlessRunner runner;
    if (!runner.scenes().LoadBuildList()) {
        state.SkipWithError("no build list");
        return;
    }
    for (auto _ : state) {
        if (!runner.scenes().LoadSceneImmediately(level)) {
            state.SkipWithError("the level did not load");
            break;
        }
        runner.Step();
    }
    state.counters["objects"] = static_cast<double>(runner.scene().GetRootGameObjects().size());
    // 0 for a level file that is still only its menu.
    state.counters["road_m"] = LevelRoad::Of(runner.scene()).length;
    PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_LoadLevel)
    ->Apply([](benchmark::internal::Benchmark* b) {
        const int levels = SceneNumbering::LevelCount(BuildList::Read(std::string(CURVED_CONTENT_DIR) + "/build.json"));
        for (int level = SceneNumbering::FirstLevel; level <= levels; ++level) b->Arg(level);
    })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One drawn frame of a level at 1280x720 while the car drives at full throttle down the road (sky,
// fog, painted road, roadside scenery, hazards and, with `interface`, the HUD and the on-screen
// controls), waited on until the GPU (llvmpipe here) has finished it. Run it with
// LP_NUM_THREADS=2 for a two-core phone.
void TimeLevelFrames(benchmark::State& state, int level, bool interface,
                     const std::function<void()>& beforeLoad = {},
                     const std::function<bool(HeadlessRunner&, benchmark::State&)>& afterLoad = {}) {
    PlayerPrefs::Use(PreferenceStore::OpenInMemory());
    if (beforeLoad) beforeLoad();
    std::string error;
    auto window = OpenWindow(state, error);
    if (!window) return;
    {
        HeadlessRunner runner({}, 0.02f);
        RenderSystem& render = runner.engine().GetOrAddSystem<RenderSystem>();
        if (!render.AttachGraphics(error) || !runner.scenes().LoadBuildList() ||
            !runner.scenes().LoadSceneImmediately(level)) {
            state.SkipWithError(("the level could not be drawn: " + error).c_str());
            return;
        }
        runner.Step(2);
        VehicleCamera* camera = runner.scene().FindObjectOfType<VehicleCamera>();
        if (!camera) {
            state.SkipWithError("the level has no driving rig yet");
            return;
        }
        if (!interface) {
            // The driving rig's canvas: HUD, pedals, wheel and buttons.
            GameObject* canvas = GameObject::Find("Interface");
            if (!canvas) {
                state.SkipWithError("the level has no interface to switch off");
                return;
            }
            canvas->SetActive(false);
        }
        if (afterLoad && !afterLoad(runner, state)) return;
        camera->CarAccelForward(1.0f);
        runner.Step(100);  // two seconds under way; meshes and textures uploaded
        TimeDrawnFrames(state, runner, render);
    }
    PlayerPrefs::Use(nullptr);
}

// A drawn frame of the level of the argument. Goals: under 16.7 ms with two rasteriser threads,
// under 8 ms with all, under 200 draw calls and 150k triangles.
void BM_RenderLevelFrame(benchmark::State& state) { TimeLevelFrames(state, static_cast<int>(state.range(0)), true); }
BENCHMARK(BM_RenderLevelFrame)->Arg(1)->Arg(5)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame with the interface switched off: the difference to BM_RenderLevelFrame of the
// same level is what the HUD and the on-screen controls cost.
void BM_RenderLevelFrameWithoutHud(benchmark::State& state) { TimeLevelFrames(state, static_cast<int>(state.range(0)), false); }
BENCHMARK(BM_RenderLevelFrameWithoutHud)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A ghost of a 2-minute run of `level` (6000 steps, a pose every 5), as the best run's: stored,
/// with its time as the level's best.
RunRecord TwoMinuteGhost(int level) {
    RunRecord ghost;
    ghost.levelNumber = level;
    ghost.finishSteps = 6000;
    for (uint32_t step = RunRecord::kPoseInterval; step <= ghost.finishSteps; step += RunRecord::kPoseInterval) {
        const float t = static_cast<float>(step) * 0.02f;
        ghost.poses.push_back({{t * 20.0f, 0.5f, 4.0f * std::sin(t * 0.3f)}, Quaternion::AngleAxis(t * 3.0f, Vector3::up())});
    }
    return ghost;
}

// BM_RenderLevelFrame/1 three ways, side by side in one run: as the game plays it (the run
// recorded, no ghost stored), with the recorder taken out, and with a 2-minute ghost driving.
// Goal: recording and the ghost each add under 20 us a frame.
void BM_RenderLevelFrameRecordingAndGhost(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const int variant = static_cast<int>(state.range(1));  // 0 as played, 1 unrecorded, 2 with a ghost
    GhostStore::ForgetInMemory();
    const auto storeAGhost = [&] {
        if (variant != 2) return;
        GhostStore::Save(level, TwoMinuteGhost(level).Encode());
        PlayerPrefs::SetInt(LevelRecords::BestTimeKey(level), 120000);
    };
    const auto arrange = [&](HeadlessRunner& runner, benchmark::State& s) {
        RunRecorder* recorder = runner.scene().FindObjectOfType<RunRecorder>();
        if (!recorder) s.SkipWithError("the level has no recorder");
        if (recorder && variant == 1) GameObject::DestroyImmediate(recorder);
        if (variant == 2 && !runner.scene().Find("Ghost")) {
            s.SkipWithError("the ghost did not come");
            return false;
        }
        return recorder != nullptr;
    };
    TimeLevelFrames(state, level, true, storeAGhost, arrange);
    GhostStore::ForgetInMemory();
}
BENCHMARK(BM_RenderLevelFrameRecordingAndGhost)
    ->ArgNames({"level", "way"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The same three ways without drawing (the GPU's share of a drawn frame on llvmpipe varies by
// milliseconds on a loaded machine, far more than what is measured): one headless frame of level 1
// under way, as played (0), with the recorder taken out (1), with a 2-minute ghost driving (2).
void BM_LevelFrameRecordingAndGhostHeadless(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const int variant = static_cast<int>(state.range(1));
    PlayerPrefs::Use(PreferenceStore::OpenInMemory());
    GhostStore::ForgetInMemory();
    if (variant == 2) {
        GhostStore::Save(level, TwoMinuteGhost(level).Encode());
        PlayerPrefs::SetInt(LevelRecords::BestTimeKey(level), 120000);
    }
    {
        HeadlessRunner runner({}, 0.02f);
        if (!runner.scenes().LoadBuildList() || !runner.scenes().LoadSceneImmediately(level)) {
            state.SkipWithError("the level did not load");
            return;
        }
        runner.Step(2);
        VehicleCamera* camera = runner.scene().FindObjectOfType<VehicleCamera>();
        RunRecorder* recorder = runner.scene().FindObjectOfType<RunRecorder>();
        if (!camera || !recorder || (variant == 2 && !runner.scene().Find("Ghost"))) {
            state.SkipWithError("no driving rig, recorder or ghost");
            return;
        }
        if (variant == 1) GameObject::DestroyImmediate(recorder);
        camera->CarAccelForward(1.0f);
        runner.Step(100);
        for (auto _ : state) runner.Step();
    }
    GhostStore::ForgetInMemory();
    PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_LevelFrameRecordingAndGhostHeadless)
    ->ArgNames({"level", "way"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

// The stored size of a 2-minute run's ghost (the "bytes" counter; goal: under 64 KB), and the
// time to write it.
void BM_EncodeTwoMinuteGhost(benchmark::State& state) {
    const RunRecord ghost = TwoMinuteGhost(1);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string encoded = ghost.Encode();
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeTwoMinuteGhost)->Unit(benchmark::kMicrosecond);

// One drawn frame of the test track at 1280x720 while the player's car drives at full throttle,
// waited on until the GPU (llvmpipe here) has finished it, with the world drawn at the render
// scale in percent (the argument). Run it with LP_NUM_THREADS=2 for a two-core phone. Goal:
// under 16.7 ms.
void BM_RenderTestTrackFrame(benchmark::State& state) {
    PlayerPrefs::Use(PreferenceStore::OpenInMemory());
    std::string error;
    auto window = OpenWindow(state, error);
    if (!window) return;
    {
        TestTrack track;
        RenderSystem& render = track.runner.engine().GetOrAddSystem<RenderSystem>();
        render.SetRenderScale(static_cast<int>(state.range(0)));
        if (!render.AttachGraphics(error) || !track.Load()) {
            state.SkipWithError(("the test track could not be drawn: " + error).c_str());
            return;
        }
        track.player->demands.accelFwd = 1.0f;
        track.runner.Step(100);  // two seconds under way; meshes and textures uploaded
        TimeDrawnFrames(state, track.runner, render);
    }
    PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_RenderTestTrackFrame)->Arg(100)->Arg(75)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
