#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

#include "game/keys/SceneNumbering.h"
#include "game/race/VehicleCamera.h"
#include "game/track/LevelRoad.h"
#include "game/race/VehicleControl.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/Window.h"
#include "platform/loading/BuildList.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

constexpr int kLevelOne = 1;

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

// One drawn frame of level 1 at 1280x720 while the car drives at full throttle down the road,
// waited on until the GPU (llvmpipe here) has finished it. Goal: under 16.7 ms.
void BM_RenderLevelFrame(benchmark::State& state) {
    PlayerPrefs::Use(PreferenceStore::OpenInMemory());
    std::string error;
    auto window = Window::OpenOffscreen(1280, 720, error);
    if (!window) {
        state.SkipWithError(("no display or GL ES 3 context: " + error).c_str());
        return;
    }
    {
        HeadlessRunner runner({}, 0.02f);
        RenderSystem& render = runner.engine().GetOrAddSystem<RenderSystem>();
        if (!render.AttachGraphics(error) || !runner.scenes().LoadBuildList() ||
            !runner.scenes().LoadSceneImmediately(kLevelOne)) {
            state.SkipWithError(("level 1 could not be drawn: " + error).c_str());
            return;
        }
        runner.Step(2);
        VehicleCamera* camera = runner.scene().FindObjectOfType<VehicleCamera>();
        if (camera) camera->CarAccelForward(1.0f);
        runner.Step(100);  // two seconds under way; meshes and textures uploaded
        glFinish();
        for (auto _ : state) {
            runner.Step();
            glFinish();
        }
        state.counters["draw_calls"] = render.drawCalls();
    }
    PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_RenderLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
