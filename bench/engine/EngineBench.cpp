#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"

namespace platform {
namespace {

// A behaviour that overrides every per-frame callback and does nothing in them.
class IdleBehaviour : public Behaviour {
    CURVED_COMPONENT(IdleBehaviour, Behaviour)
    static void Bind(TypeBinder<IdleBehaviour>& b) { b.Field("speed", &IdleBehaviour::speed).Field("target", &IdleBehaviour::target); }
    void FixedUpdate() override {}
    void Update() override {}
    void LateUpdate() override {}
    float speed = 0.0f;
    Ref<GameObject> target;
};

void BM_FrameLoopIdleBehaviours(benchmark::State& state) {
    RegisterComponent<IdleBehaviour>(TypeRegistry::Instance());
    HeadlessRunner runner;
    for (int64_t i = 0; i < state.range(0); ++i) GameObject::Create("Idle")->AddComponent<IdleBehaviour>();
    runner.Step();  // everything started
    for (auto _ : state) runner.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameLoopIdleBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A flat scene of `count` objects, each placed, tagged, with one component holding a number and
// a reference to the previous object.
std::string SceneText(int64_t count) {
    nlohmann::json objects = nlohmann::json::array();
    for (int64_t i = 0; i < count; ++i) {
        nlohmann::json fields = {{"speed", static_cast<double>(i) * 0.5}};
        // Object 0 has no predecessor and so gets no target. Object 3 gets speed 1.5 and target
        // "o2", so each reference points to an object earlier in the list.
        if (i > 0) fields["target"] = "o" + std::to_string(i - 1);
        objects.push_back({{"id", "o" + std::to_string(i)},
                           {"name", "Object" + std::to_string(i)},
                           {"tag", "Prop"},
                           {"position", {i, 0, 0}},
                           {"euler", {0, 90, 0}},
                           {"components", {{{"type", "IdleBehaviour"}, {"fields", fields}}}}});
    }
    return nlohmann::json{{"objects", objects}}.dump();
}

void BM_LoadScene(benchmark::State& state) {
    RegisterComponent<IdleBehaviour>(TypeRegistry::Instance());
    std::string folder = (std::filesystem::temp_directory_path() / "curved-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::filesystem::path root = folder;
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / "big.json") << SceneText(state.range(0));
    std::ofstream(root / "build.json") << R"({"scenes": [{"name": "Big", "file": "scenes/big.json"}]})";
    {
        HeadlessRunner runner;
        runner.scenes().SetContentRoot(root);
        runner.scenes().LoadBuildList();
        for (auto _ : state) {
            if (!runner.scenes().LoadSceneImmediately(0)) state.SkipWithError("scene refused");
            runner.Step();  // counts the end of the replaced scene too
        }
    }
    std::filesystem::remove_all(root);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Per object, /16000 should cost what /1000 does: loading and ending a scene are linear.
BENCHMARK(BM_LoadScene)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
