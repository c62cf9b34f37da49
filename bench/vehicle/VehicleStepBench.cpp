#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "game/race/VehicleControl.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/loading/SceneFile.h"

using namespace platform;

namespace {

constexpr float kStep = 0.02f;
// Capped at 40 (15 m/s) with 0.6 of the lock, every car drives a loop about 36 m across.
constexpr float kSpeedCap = 40.0f;
constexpr float kSteer = 0.6f;
constexpr float kWarmUpSeconds = 5.0f;

// The test track with its own two cars replaced by `cars` template cars in two staggered rows,
// each circling toward the middle of the track, clear of the walls, the ramp and each other.
// The skid-mark manager is left out: circling cars slide all the time, and its once-per-frame
// mesh rebuild would swamp the step being timed.
nlohmann::json TrackWithCars(int cars) {
    nlohmann::json track = ReadJsonFile(std::string(CURVED_CONTENT_DIR) + "/scenes/test_track.json", "test_track");
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& object : track["objects"]) {
        if (!object.contains("template") && object.value("id", "") != "skidmarks") objects.push_back(object);
    }
    for (int i = 0; i < cars; ++i) {
        // West loops centred on z 0, 50, 100, 150; east ones on z 60 … 210, clear of the ramp.
        const bool west = i % 2 == 0;
        const float z = (west ? 0.0f : 60.0f) + 50.0f * static_cast<float>(i / 2);
        objects.push_back({{"template", "templates/cars/car0.json"},
                           {"name", "Car" + std::to_string(i)},
                           {"position", {west ? -32.0f : 32.0f, 1.0f, z}}});
    }
    track["objects"] = objects;
    return track;
}

void StepCars(benchmark::State& state, int cars) {
    HeadlessRunner runner({}, kStep);  // one physics step per frame
    if (!runner.scenes().RunSceneData(TrackWithCars(cars), "test_track")) {
        state.SkipWithError("test track did not load");
        return;
    }
    std::vector<VehicleControl*> driven = runner.scene().FindObjectsOfType<VehicleControl>();
    for (VehicleControl* car : driven) {
        car->activeControl = true;
        car->controlMode = ControlMode::touch;
        car->accelFwd = 1.0f;
        car->steerAmount = car->transform()->position().x < 0.0f ? kSteer : -kSteer;
        car->carSetting.LimitForwardSpeed = kSpeedCap;
    }
    runner.RunFor(kWarmUpSeconds);
    for (auto _ : state) runner.Step();
    // Shows the cars were still driving upright at the end.
    state.counters["speed"] = driven.front()->speed;
    state.counters["upright"] = driven.back()->transform()->up().y;
    state.counters["cars"] = static_cast<double>(driven.size());
    state.counters["x"] = driven.back()->transform()->position().x;
}

void BM_PhysicsStepOneCar(benchmark::State& state) { StepCars(state, 1); }
void BM_PhysicsStepEightCars(benchmark::State& state) { StepCars(state, 8); }

}  // namespace

BENCHMARK(BM_PhysicsStepOneCar);
BENCHMARK(BM_PhysicsStepEightCars);
