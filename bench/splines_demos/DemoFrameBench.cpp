#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/HeadlessRunner.h"
#include "platform/math/Random.h"
#include "platform/scene/GameObject.h"
#include "splines/demos/KartScript.h"
#include "splines/demos/WaypointMap.h"
#include "splines/demos/WaypointRider.h"
#include "splines/former/SplineFormer.h"

using platform::Vector3;
using namespace Curvato::Demos::Scripts;

namespace {

// One headless frame of the shipped kart race, everything the scene runs: the karts' physics
// steps, the race map's projections and standings, the camera and the race flow. The map makes
// one path query per kart a frame; "queries" counts them.
void BM_KartRaceFrame(benchmark::State& state) {
    platform::Random::Shared().InitState(7u);
    platform::HeadlessRunner runner;
    if (!runner.scenes().LoadBuildList() || !runner.scenes().buildList().ByName("Kart Race") ||
        !runner.scenes().LoadSceneImmediately(runner.scenes().buildList().ByName("Kart Race")->index)) {
        state.SkipWithError("the kart race scene did not load");
        return;
    }
    runner.Step();
    const auto* map = runner.scene().FindObjectOfType<WaypointMap>();
    if (!map || static_cast<int64_t>(map->Places().size()) != state.range(0)) {
        state.SkipWithError("the scene does not race that many karts");
        return;
    }
    map->_player->GetComponent<KartScript>()->controlType = KartScript::ControlType::Bot;
    runner.RunFor(5.0f);  // off the grid and racing
    for (auto _ : state) runner.Step();
    state.counters["queries"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KartRaceFrame)->Arg(6)->Unit(benchmark::kMicrosecond);

// One headless frame of many riders on a ring of 200 waypoints, at speeds that carry them across
// several legs in some frames. Each rider walks the path once a frame; "queries" counts the walks.
void BM_RidersFrame(benchmark::State& state) {
    platform::HeadlessRunner runner;
    std::vector<Vector3> points;
    for (int i = 0; i < 200; ++i) {
        const float angle = static_cast<float>(i) * 0.031415927f;
        points.push_back({80.0f * std::sin(angle), 2.0f * std::sin(3.0f * angle), 50.0f * std::cos(angle)});
    }
    SplineFormer* former = platform::GameObject::Create("Path")->AddComponent<SplineFormer>();
    former->SetEnabled(false);
    former->WaypointsModule->Enabled = true;
    former->WaypointsModule->WaypointsNumber = 100;  // the module's own rebuild never runs here
    former->WaypointsModule->RebuildFromPoints(points, true);
    const int riders = static_cast<int>(state.range(0));
    for (int i = 0; i < riders; ++i) {
        platform::GameObject* object = platform::GameObject::Create("Rider");
        object->transform()->SetPosition(points[static_cast<size_t>(i % 200)] + Vector3(0.3f, 0, 0.2f));
        auto* rider = object->AddComponent<WaypointRider>();
        rider->_speed = (i % 2 ? 1.0f : -1.0f) * (3.0f + static_cast<float>(i % 17));
        rider->_splineFormer = former;
    }
    runner.Step(2);
    for (auto _ : state) runner.Step();
    state.counters["queries"] = benchmark::Counter(static_cast<double>(state.iterations() * riders), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RidersFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
