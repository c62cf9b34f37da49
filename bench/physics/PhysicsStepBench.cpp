#include <benchmark/benchmark.h>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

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

void StepCars(benchmark::State& state, int cars) {
    HeadlessRunner runner;
    runner.SetFrameSeconds(kStep);
    GameObject::Create("Ground")->AddComponent<MeshCollider>()->sharedMesh = GroundMesh();
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < cars; ++i) {
        // Apart enough that the 30 m circles never meet.
        const TestChassis car = TestChassis::Build({(i % 4) * 90.0f - 135.0f, TestChassis::kRideHeight, (i / 4) * 90.0f - 45.0f});
        car.body->drag = kDrag;
        car.SetMotorTorque(kMotorTorque);
        car.wheels[0]->steerAngle = car.wheels[1]->steerAngle = kSteerDegrees;
        bodies.push_back(car.body);
    }
    runner.Step(kWarmUpSteps);
    PhysicsWorld& world = PhysicsWorld::Get();
    for (auto _ : state) world.FixedStep(kStep);
    // Shows the cars were still driving upright at the end.
    state.counters["speed"] = bodies.front()->velocity().magnitude();
    state.counters["upright"] = bodies.front()->transform()->up().y;
}

void BM_ChassisStepOneCar(benchmark::State& state) { StepCars(state, 1); }
void BM_ChassisStepEightCars(benchmark::State& state) { StepCars(state, 8); }

// The same ground, chassis and wheels on Bullet's own ray-cast vehicle, as the cost to compare with.
void BM_BulletRaycastVehicleStep(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, -9.81f, 0});
    world.getSolverInfo().m_numIterations = 10;

    const MeshPtr groundMesh = GroundMesh();
    btTriangleMesh triangles;
    const std::vector<Vector3>& vertices = groundMesh->vertices();
    const std::vector<int>& indices = groundMesh->triangles();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
        triangles.addTriangle({a.x, a.y, a.z}, {b.x, b.y, b.z}, {c.x, c.y, c.z});
    }
    btBvhTriangleMeshShape groundShape(&triangles, true);
    btRigidBody ground(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape));
    world.addRigidBody(&ground);

    const float mass = 1200.0f;
    btBoxShape chassisShape({0.9f, 0.25f, 2.0f});
    btCompoundShape compound;
    compound.addChildShape(btTransform::getIdentity(), &chassisShape);
    btVector3 inertia;
    compound.calculateLocalInertia(mass, inertia);
    btRigidBody chassis(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, &compound, inertia));
    chassis.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, TestChassis::kRideHeight, 0}));
    chassis.setActivationState(DISABLE_DEACTIVATION);
    chassis.setDamping(kDrag, 0.05f);
    world.addRigidBody(&chassis);

    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = 35000.0f / mass;
    tuning.m_suspensionCompression = 4500.0f / mass;
    tuning.m_suspensionDamping = 4500.0f / mass;
    tuning.m_maxSuspensionTravelCm = 30.0f;
    tuning.m_frictionSlip = 1.5f;
    btDefaultVehicleRaycaster raycaster(&world);
    btRaycastVehicle vehicle(tuning, &chassis, &raycaster);
    vehicle.setCoordinateSystem(0, 1, 2);
    const float corners[4][2] = {{-0.8f, 1.3f}, {0.8f, 1.3f}, {-0.8f, -1.3f}, {0.8f, -1.3f}};
    for (int i = 0; i < 4; ++i) {
        vehicle.addWheel({corners[i][0], -0.25f, corners[i][1]}, {0, -1, 0}, {-1, 0, 0}, 0.3f, 0.35f, tuning, i < 2);
        vehicle.applyEngineForce(kMotorTorque / 0.35f, i);
    }
    const float steer = kSteerDegrees * SIMD_PI / 180.0f;
    vehicle.setSteeringValue(steer, 0);
    vehicle.setSteeringValue(steer, 1);
    world.addAction(&vehicle);

    for (int i = 0; i < kWarmUpSteps; ++i) world.stepSimulation(kStep, 0);
    for (auto _ : state) world.stepSimulation(kStep, 0);
    state.counters["speed"] = chassis.getLinearVelocity().length();
    state.counters["upright"] = chassis.getWorldTransform().getBasis().getColumn(1).y();
    world.removeAction(&vehicle);
    world.removeRigidBody(&chassis);
    world.removeRigidBody(&ground);
}

BENCHMARK(BM_ChassisStepOneCar);
BENCHMARK(BM_ChassisStepEightCars);
BENCHMARK(BM_BulletRaycastVehicleStep);

}  // namespace
}  // namespace platform
