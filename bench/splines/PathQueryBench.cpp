/*
 * Times path queries on a ring of waypoints, with and without the last answer handed back, and the
 * rebuilding of a spline's waypoints. Both query benchmarks walk the same 4096 precomputed
 * positions, so the gap between their times shows what the previous result is worth. The global
 * operator new is replaced by a counting one, and the query with a previous result reports how far
 * the count moved.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "platform/app/HeadlessRunner.h"
#include "platform/scene/GameObject.h"
#include "splines/former/SplineFormer.h"

using platform::Vector3;

namespace {
std::atomic<long long> gAllocations{0};
}

// Every heap allocation of the program is counted, so the query's own can be reported. The
// replacements pair malloc with free themselves, which the compiler cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a zero size with null, which would be taken for exhausted memory here, so
    // one byte is asked for instead.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// A ring of 100 waypoints of radius 50.
WaypointsModule Ring() {
    std::vector<Vector3> points;
    for (int i = 0; i < 100; ++i) {
        // The step is 2π/100: point 25 lies at about (50, 0, 0), and point 99 stops one step short
        // of point 0, so no point is doubled.
        const float angle = static_cast<float>(i) * 0.06283185f;
        points.push_back({50.0f * std::sin(angle), 0, 50.0f * std::cos(angle)});
    }
    WaypointsModule ring;
    ring.Enabled = true;
    ring.RebuildFromPoints(points, true);
    return ring;
}

// Positions walking round the ring slightly off the line, as a driver would.
std::vector<Vector3> Walk(const WaypointsModule& ring, int steps) {
    std::vector<Vector3> positions;
    for (int i = 0; i < steps; ++i) {
        // i stays below steps, so the distance never reaches the full length, which would be the
        // start again.
        const float distance = ring.PathLength() * static_cast<float>(i) / static_cast<float>(steps);
        positions.push_back(ring.GetPointAtDistance(distance) + Vector3(0.7f, 0.2f, -0.4f));
    }
    return positions;
}

void BM_PathQueryWithPrevious(benchmark::State& state) {
    const WaypointsModule ring = Ring();
    const std::vector<Vector3> walk = Walk(ring, 4096);
    PathIntersectionData previous;
    size_t i = 0;
    // Read after the ring and the walk are built, so their allocations stay out of the count. The
    // counter is the total over the loop, not a figure per query.
    const long long before = gAllocations.load();
    for (auto _ : state) {
        previous = ring.GetPathIntersectionData(walk[i], previous);
        benchmark::DoNotOptimize(previous);
        // The mask wraps because 4096 is a power of two: 4095 + 1 gives 0. The walk ends next to
        // where it began, so the previous result stays close across the wrap.
        i = (i + 1) & 4095;
    }
    state.counters["allocs"] = static_cast<double>(gAllocations.load() - before);
}
BENCHMARK(BM_PathQueryWithPrevious);

void BM_PathQueryNoPrevious(benchmark::State& state) {
    const WaypointsModule ring = Ring();
    const std::vector<Vector3> walk = Walk(ring, 4096);
    size_t i = 0;
    for (auto _ : state) {
        // A null and an empty pair go in each time, so no query learns from the one before.
        benchmark::DoNotOptimize(ring.GetPathIntersectionData(walk[i], nullptr, WaypointPair()));
        i = (i + 1) & 4095;
    }
}
BENCHMARK(BM_PathQueryNoPrevious);

void BM_RecalculateWaypoints(benchmark::State& state) {
    platform::HeadlessRunner runner;
    SplineFormer* former = platform::GameObject::Create("former")->AddComponent<SplineFormer>();
    while (former->Nodes.size() < 20) former->AddNodeImmediately(nullptr);
    for (size_t i = 0; i < 20; ++i) {
        const float angle = static_cast<float>(i) * 0.3f;
        former->Nodes[i]->transform()->SetPosition({static_cast<float>(i) * 10.0f, 2.0f * std::sin(angle), 15.0f * std::cos(angle)});
    }
    former->RecalculateValues();
    former->RecalculateValues();
    WaypointsModule& module = *former->WaypointsModule;
    module.Enabled = true;
    module.WaypointsNumber = 100;
    module.Shift = {1.0f, 0.5f, 0.0f};
    for (auto _ : state) {
        module.RecalculateWaypoints(*former);
        benchmark::DoNotOptimize(module.PathLength());
    }
}
BENCHMARK(BM_RecalculateWaypoints);

}  // namespace
