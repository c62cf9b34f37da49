#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

#include "game/models/VehicleMeshes.h"
#include "game/models/VehicleShape.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/Window.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"

using namespace platform;

namespace {

// Generating one vehicle's meshes (body and one wheel, shared by its wheels), with the whole
// model's vertex count as a counter. Goal: under 8000 vertices a car, the phone budget.
void BM_GenerateVehicleModel(benchmark::State& state) {
    const std::string style = VehicleStyles()[static_cast<size_t>(state.range(0))];
    const VehicleShape& shape = *FindVehicleShape(style);
    HeadlessRunner runner;
    int vertices = 0;
    for (auto _ : state) {
        const MeshPtr body = VehicleMeshes::Body(shape, Color(0.8f, 0.1f, 0.1f), Color::white());
        const MeshPtr wheel = VehicleMeshes::Wheel(shape);
        vertices = body->vertexCount() + static_cast<int>(shape.WheelCentres().size()) * wheel->vertexCount();
        benchmark::DoNotOptimize(vertices);
    }
    state.SetLabel(style);
    state.counters["vertices"] = vertices;
}
BENCHMARK(BM_GenerateVehicleModel)->DenseRange(0, static_cast<int>(VehicleStyles().size()) - 1)->Unit(benchmark::kMicrosecond);

// One drawn frame of the garage at 1280x720 with the first car on its turning stage, waited on
// until the GPU (llvmpipe here) has finished it. Goal: under 16.7 ms.
void BM_ShowroomFrame(benchmark::State& state) {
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
            !runner.scenes().LoadSceneImmediately("Garage")) {
            state.SkipWithError(("the garage could not be drawn: " + error).c_str());
            return;
        }
        runner.Step(50);  // meshes uploaded, the stage turning
        glFinish();
        for (auto _ : state) {
            runner.Step();
            glFinish();
        }
        state.counters["draw_calls"] = render.drawCalls();
    }
    PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_ShowroomFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
