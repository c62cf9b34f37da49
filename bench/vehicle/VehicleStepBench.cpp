#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "bench/support/BulletReferenceCar.h"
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

// The test track's world (its light, ground, ramp and walls) with `cars` template cars in two
// staggered rows, each circling toward the middle of the track, clear of the walls, the ramp and
// each other. The rest is left out: the track's own cars and the controls that name them, and the
// skid-mark manager, whose per-frame work is timed on its own (circling cars slide all the time).
nlohmann::json TrackWithCars(int cars) {
    nlohmann::json track = ReadJsonFile(std::string(CURVED_CONTENT_DIR) + "/scenes/test_track.json", "test_track");
    const std::set<std::string> world{"sun", "ground", "ramp", "wallNorth", "wallWest", "wallEast"};
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& object : track["objects"]) {
        if (world.count(object.value("id", ""))) objects.push_back(object);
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
        car->demands.accelFwd = 1.0f;
        car->demands.steerAmount = car->transform()->position().x < 0.0f ? kSteer : -kSteer;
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

// The template car's chassis on Bullet's own ray-cast vehicle, on the test track's ground box: the
// cost our whole car step is compared with, in the same run. Its centre of mass sits where the car's
// controller puts it (0.15 below the object's origin); the box and the wheels are placed from there.
void BM_BulletRaycastVehicleStep(benchmark::State& state) {
    bench::ReferenceChassis chassis;
    chassis.mass = 1000.0f;
    chassis.boxHalfExtents = {0.9f, 0.3f, 2.1f};
    chassis.boxOffset = {0.0f, 0.25f, 0.0f};
    chassis.wheels = {btVector3(-0.95f, 0.05f, 1.35f), btVector3(0.95f, 0.05f, 1.35f), btVector3(-0.95f, 0.05f, -1.35f),
                      btVector3(0.95f, 0.05f, -1.35f)};
    chassis.wheelRadius = 0.4f;
    chassis.suspensionTravel = 0.45f;
    chassis.spring = 30000.0f;
    chassis.damper = 4500.0f;
    btBoxShape ground({40.0f, 0.5f, 150.0f});
    bench::BulletReferenceCar car(ground, btTransform(btQuaternion::getIdentity(), {0.0f, -0.5f, 100.0f}), chassis,
                                  {-32.0f, 0.85f, 0.0f}, 0.05f);
    // About 190 N a wheel holds 15 m/s against the drag, turned 12° as the circling cars are.
    car.Drive(190.0f, 12.0f * SIMD_PI / 180.0f);
    for (int i = 0; i < static_cast<int>(kWarmUpSeconds / kStep); ++i) car.Step(kStep);
    for (auto _ : state) car.Step(kStep);
    state.counters["speed"] = car.speed();
    state.counters["upright"] = car.upright();
}

}  // namespace

BENCHMARK(BM_PhysicsStepOneCar);
BENCHMARK(BM_PhysicsStepEightCars);
BENCHMARK(BM_BulletRaycastVehicleStep);
