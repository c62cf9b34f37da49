#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/support/BulletReferenceCar.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/geometry/MeshPrimitives.h"
#include "tests/support/TestChassis.h"

namespace platform {
namespace {

constexpr float kStep = 0.02f;
// Every car drives a steady circle: 100 N·m per wheel against drag settles near 19 m/s, steered 5°.
constexpr float kMotorTorque = 100.0f;
constexpr float kDrag = 0.05f;
constexpr float kSteerDegrees = 5.0f;
// Steps run before timing so the cars are at speed.
constexpr int kWarmUpSteps = 600;

// The ground is a road-like triangle mesh, 400 m square.
MeshPtr GroundMesh() { return MeshPrimitives::Plane(400.0f, 40); }

// Drives the engine's own vehicles. The cars get their torque and steering once, before the
// warm-up, and nothing changes these inputs afterwards.
void StepCars(benchmark::State& state, int cars) {
    HeadlessRunner runner;
    runner.SetFrameSeconds(kStep);
    GameObject::Create("Ground")->AddComponent<MeshCollider>()->sharedMesh = GroundMesh();
    std::vector<Rigidbody*> bodies;
    // Cars fill rows of four, 90 m apart: x runs over -135, -45, 45 and 135, and z is -45 for the
    // first row and 45 for the second. Car 5 starts at x = -45, z = 45. The ground reaches 200 m
    // from its centre, so eight cars fit; a third row would start at z = 135.
    for (int i = 0; i < cars; ++i) {
        // Apart enough that the 30 m circles never meet.
        const TestChassis car = TestChassis::Build({(i % 4) * 90.0f - 135.0f, TestChassis::kRideHeight, (i / 4) * 90.0f - 45.0f});
        car.body->drag = kDrag;
        car.SetMotorTorque(kMotorTorque);
        car.wheels[0]->steerAngle = car.wheels[1]->steerAngle = kSteerDegrees;
        bodies.push_back(car.body);
    }
    // Warm-up goes through whole frames of the runner, while the timed loop below calls the
    // physics world directly and so leaves the rest of the frame out of the measurement.
    runner.Step(kWarmUpSteps);
    PhysicsWorld& world = PhysicsWorld::Get();
    for (auto _ : state) world.FixedStep(kStep);
    // Shows the cars were still driving upright at the end.
    state.counters["speed"] = bodies.front()->velocity().magnitude();
    // The y part of the car's up axis is 1 when it stands level, 0 when it lies on its side and
    // negative when it is upside down.
    state.counters["upright"] = bodies.front()->transform()->up().y;
}

void BM_ChassisStepOneCar(benchmark::State& state) { StepCars(state, 1); }
void BM_ChassisStepEightCars(benchmark::State& state) { StepCars(state, 8); }

// The same ground, chassis and wheels on Bullet's own ray-cast vehicle, as the cost to compare with.
void BM_BulletRaycastVehicleStep(benchmark::State& state) {
    const MeshPtr groundMesh = GroundMesh();
    btTriangleMesh triangles;
    const std::vector<Vector3>& vertices = groundMesh->vertices();
    const std::vector<int>& indices = groundMesh->triangles();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
        triangles.addTriangle({a.x, a.y, a.z}, {b.x, b.y, b.z}, {c.x, c.y, c.z});
    }
    btBvhTriangleMeshShape groundShape(&triangles, true);
    bench::BulletReferenceCar car(groundShape, btTransform::getIdentity(), bench::ReferenceChassis{},
                                  {0, TestChassis::kRideHeight, 0}, kDrag);
    car.Drive(kMotorTorque / 0.35f, kSteerDegrees * SIMD_PI / 180.0f);
    for (int i = 0; i < kWarmUpSteps; ++i) car.Step(kStep);
    for (auto _ : state) car.Step(kStep);
    state.counters["speed"] = car.speed();
    state.counters["upright"] = car.upright();
}

BENCHMARK(BM_ChassisStepOneCar);
BENCHMARK(BM_ChassisStepEightCars);
BENCHMARK(BM_BulletRaycastVehicleStep);

}  // namespace
}  // namespace platform
