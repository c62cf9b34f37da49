#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

#include "game/race/VehicleCamera.h"
#include "game/race/VehicleControl.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/Window.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

// The level of the argument (1, the shortest, and 20, the longest) from its file to its first
// frame, headless: reading and building the scene (kit, road lofted along its spline, coins,
// hazards, trees, interface), the car placed, one frame run. Goal: under 100 ms for level 1,
// under 150 ms for level 20.
void BM_LoadLevel(benchmark::State& state) {
    PlayerPrefs::Use(PreferenceStore::OpenInMemory());
    HeadlessRunner runner;
    if (!runner.scenes().LoadBuildList()) {
        state.SkipWithError("no build list");
        return;
    }
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (!runner.scenes().LoadSceneImmediately(level)) {
            state.SkipWithError("the level did not load");
            break;
        }
        runner.Step();
    }
    state.counters["objects"] = static_cast<double>(runner.scene().GetRootGameObjects().size());
    PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_LoadLevel)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// One drawn frame of the level of the argument at 1280x720 while the car drives at full
// throttle down the road, waited on until the GPU (llvmpipe here) has finished it. Goal: under
// 16.7 ms and under 200 draw calls.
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
            !runner.scenes().LoadSceneImmediately(static_cast<int>(state.range(0)))) {
            state.SkipWithError(("the level could not be drawn: " + error).c_str());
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
BENCHMARK(BM_RenderLevelFrame)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
