#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/editor/EditorSession.h"
#include "game/editor/TrackEditor.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/Window.h"
#include "platform/input/InputScript.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "splines/former/SplineFormer.h"

using namespace platform;

namespace {

// A winding draft of `count` nodes, 15 m apart, as a player might draw a long track.
TrackDraft Winding(int count) {
    TrackDraft draft;
    for (int i = 0; i < count; ++i) {
        const float along = static_cast<float>(i) * 15.0f;
        draft.nodes.push_back({along - count * 7.5f, 0.0f, 40.0f * std::sin(along / 90.0f)});
    }
    return draft;
}

bool OpenEditor(HeadlessRunner& runner, int nodes) {
    EditorSession::Current() = {};
    EditorSession::Current().draft = Winding(nodes);
    if (!runner.scenes().LoadBuildList()) return false;
    const BuildEntry* entry = runner.scenes().buildList().ByName("Track Editor");
    if (!entry || !runner.scenes().LoadSceneImmediately(entry->index)) return false;
    runner.Step(2);
    return runner.scene().FindObjectOfType<TrackEditor>() != nullptr;
}

// One frame of the editor at 1280x720 while a finger drags the middle node of a track of
// range(0) nodes: the touch moves, the draft changes, the road is lofted again along every node
// and the frame is drawn, waited on until the GPU (llvmpipe here) has finished it. Goal for
// BM_EditorDragFrame/100: under 16.7 ms with all threads.
void BM_EditorDragFrame(benchmark::State& state) {
    std::string error;
    auto window = Window::OpenOffscreen(1280, 720, error);
    if (!window) {
        state.SkipWithError(("no display or GL ES 3 context: " + error).c_str());
        return;
    }
    PlayerPrefs::Use(PreferenceStore::OpenInMemory());
    {
        HeadlessRunner runner;
        RenderSystem& render = runner.engine().AddSystem<RenderSystem>();
        if (!render.AttachGraphics(error) || !OpenEditor(runner, static_cast<int>(state.range(0)))) {
            state.SkipWithError(("the editor did not open: " + error).c_str());
            PlayerPrefs::Use(nullptr);
            return;
        }
        TrackEditor* editor = runner.scene().FindObjectOfType<TrackEditor>();
        const int middle = static_cast<int>(state.range(0)) / 2;
        const Vector3 node = editor->draft().nodes[middle];
        const Vector2 from = editor->PixelOf(node);
        InputScript::BeginTouch(1, from);
        runner.Step();
        glFinish();
        int frame = 0;
        for (auto _ : state) {
            // Back and forth across 60 pixels, so every frame moves the node.
            const float offset = 30.0f * std::sin(static_cast<float>(++frame) * 0.3f) + 40.0f;
            InputScript::MoveTouch(1, {from.x, from.y + offset});
            runner.Step();
            glFinish();
        }
        InputScript::EndTouch(1);
        runner.Step();
        state.counters["moved_m"] = Vector3::Distance(editor->draft().nodes[middle], node);
        state.counters["draw_calls"] = render.drawCalls();
    }
    EditorSession::Current() = {};
    PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_EditorDragFrame)->Arg(20)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// The loft alone, as the drag above runs it: one node of a track of range(0) nodes moved, the
// whole road's spline values and lofted mesh rebuilt. Goal for BM_EditorReloft/100: under 2 ms.
void BM_EditorReloft(benchmark::State& state) {
    PlayerPrefs::Use(PreferenceStore::OpenInMemory());
    {
        HeadlessRunner runner;
        if (!OpenEditor(runner, static_cast<int>(state.range(0)))) {
            state.SkipWithError("the editor did not open");
            PlayerPrefs::Use(nullptr);
            return;
        }
        SplineFormer* road = runner.scene().FindObjectOfType<SplineFormer>();
        Transform* node = road->Nodes[road->Nodes.size() / 2]->transform();
        const Vector3 at = node->position();
        int frame = 0;
        for (auto _ : state) {
            node->SetPosition(at + Vector3{0.0f, 0.0f, 5.0f * std::sin(static_cast<float>(++frame) * 0.3f)});
            road->FullMeshRebuild();
        }
        state.counters["segments"] = road->SegmentsNumber;
    }
    EditorSession::Current() = {};
    PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_EditorReloft)->Arg(20)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
