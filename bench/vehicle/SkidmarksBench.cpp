#include <benchmark/benchmark.h>

#include <cmath>

#include "game/race/Skidmarks.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace {

// Four wheels' trails winding side by side, a section each per call.
struct Trails {
    Skidmarks& marks;
    int last[4] = {-1, -1, -1, -1};
    int step = 0;

    void AddOne() {
        const int wheel = step % 4;
        const float along = 0.3f * static_cast<float>(step / 4);
        const Vector3 at(static_cast<float>(wheel) * 1.5f + std::sin(along * 0.1f), 0.0f, along);
        // Every 200th section of a wheel ends its trail, so trails start and stop as in a drive.
        if ((step / 4) % 200 == 0) last[wheel] = -1;
        last[wheel] = marks.AddSkidMark(at, Vector3::up(), 0.8f, last[wheel]);
        ++step;
    }
};

// One frame of a ring of `range(0)` sections, full and wrapped: one new section, then the manager's
// end-of-frame mesh work.
void BM_SkidmarksFrame(benchmark::State& state) {
    HeadlessRunner runner;
    GameObject* holder = GameObject::Create("Skidmarks");
    holder->SetActive(false);  // so the ring is sized when the object wakes, after the field is set
    holder->AddComponent<MeshFilter>();
    auto* marks = holder->AddComponent<Skidmarks>();
    marks->maxMarks = static_cast<int>(state.range(0));
    holder->SetActive(true);
    Trails trails{*marks};
    for (int i = 0; i < 2 * marks->maxMarks; ++i) trails.AddOne();
    marks->LateUpdate();
    for (auto _ : state) {
        trails.AddOne();
        marks->LateUpdate();
    }
    state.counters["vertices"] = static_cast<double>(holder->GetComponent<MeshFilter>()->sharedMesh->vertexCount());
}
BENCHMARK(BM_SkidmarksFrame)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace
