// Cost of rebuilding lofted meshes: a long welded road, and the twisting demo's every-frame rebuild.

#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/app/HeadlessRunner.h"
#include "platform/loading/SceneFile.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "splines/former/SplineFormer.h"
#include "splines/mesh/DummyBox.h"

using namespace platform;

static void BM_FullRebuild200Segments(benchmark::State& state) {
    HeadlessRunner runner;
    GameObject* road = GameObject::Create("Road");
    auto* former = road->AddComponent<SplineFormer>();
    while (former->Nodes.size() < 20) former->AddNodeImmediately(nullptr);
    for (size_t i = 0; i < former->Nodes.size(); ++i) {
        const float a = static_cast<float>(i);
        former->Nodes[i]->transform()->SetPosition({10.0f * std::sin(a * 0.7f), 2.0f * std::sin(a * 0.4f), 12.0f * a});
    }
    // The tangents go on a copy, so the mesh that DummyBox() returned keeps its own.
    auto piece = std::make_shared<Mesh>(*DummyBox());
    // One tangent for each of the box's 24 vertices; the expected total after the loop rests on
    // the same number.
    piece->SetTangents(std::vector<Vector4>(24, {1, 0, 0, 1}));
    LoftingGroup& group = former->FirstGroup();
    group.SegmentMesh = piece;
    group.MeshFilter = road->AddComponent<MeshFilter>();
    group.Weld = true;
    former->SegmentsNumber = 200;
    for (auto _ : state) {
        // Raised again before each call, so that every iteration asks for a rebuild.
        former->_needRebuildMesh = true;
        former->TryToRebuildMesh();
    }
    // Welding is expected to keep the vertex count: 200 segments of 24 make 4800. The same product
    // feeds both rates below, so a change of segment count or piece must be made in all of these
    // places.
    if (group.ResultMesh->vertexCount() != 200 * 24) state.SkipWithError("the road was not rebuilt");
    state.SetItemsProcessed(state.iterations() * 200 * 24);
    state.counters["vertices_lofted_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 200 * 24, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullRebuild200Segments)->Unit(benchmark::kMillisecond);

static void BM_RandomizerRebuild(benchmark::State& state) {
    HeadlessRunner runner;
    runner.scenes().RunSceneData(ReadJsonFile(std::string(CURVED_CONTENT_DIR) + "/scenes/spline_demo.json", "spline_demo"),
                                 "spline_demo");
    runner.Step();
    SplineFormer* former = runner.scene().FindObjectOfType<SplineFormer>();
    // A scene without a former and a former without a result mesh both end in the skip below.
    const MeshPtr result = former ? former->FirstGroup().ResultMesh : nullptr;
    if (!result) {
        state.SkipWithError("the demo scene has no lofted road");
        return;
    }
    // Taken once before the loop, so the rates assume the road keeps this vertex count in every
    // frame.
    const int vertices = result->vertexCount();
    // A whole frame is timed, so whatever else the scene does in a step is part of the figure.
    for (auto _ : state) runner.Step();
    state.SetItemsProcessed(state.iterations() * vertices);
    state.counters["vertices_lofted_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * vertices, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RandomizerRebuild)->Unit(benchmark::kMillisecond);
