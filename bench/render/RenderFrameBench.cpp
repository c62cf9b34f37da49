#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "tests/support/DemoSceneRendering.h"

namespace {

using platform::DemoSceneRendering;

// One whole engine frame of the demo scene at 1280×720, waited on until the GPU (llvmpipe here)
// has finished it. Goal: under 16.7 ms.
void BM_RenderDemoFrame(benchmark::State& state) {
    std::string error;
    auto rendering = DemoSceneRendering::Open(error);
    if (!rendering) {
        state.SkipWithError(("no display or GL ES 3 context: " + error).c_str());
        return;
    }
    rendering->runner().Step();  // uploads meshes and textures once
    glFinish();
    for (auto _ : state) {
        rendering->runner().Step();
        glFinish();
    }
    state.counters["draw_calls"] = rendering->render().drawCalls();
}
BENCHMARK(BM_RenderDemoFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
