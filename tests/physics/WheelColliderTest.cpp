#include <algorithm>
#include <cmath>
#include <numbers>

#include "tests/support/PhysicsFixture.h"
#include "tests/support/TestChassis.h"

namespace platform {
namespace {

using WheelColliderTest = PhysicsTest;

// A static slab whose top face passes through the origin, tilted `degrees` about x.
GameObject* MakeGround(float degrees, float thickness = 1.0f) {
    // The centre goes half a thickness down along the slab's own tilted axis, not straight down,
    // so the top face passes through the origin at any angle or thickness.
    GameObject* ground = GameObject::Create("Ground");
    const Quaternion tilt = Quaternion::Euler(degrees, 0, 0);
    ground->transform()->SetPositionAndRotation(tilt * Vector3{0, -thickness * 0.5f, 0}, tilt);
    ground->AddComponent<BoxCollider>()->size = {60, thickness, 400};
    return ground;
}

// The parameter picks the tyres: false keeps the default springs and friction curves, true applies
// UseGameTyres.
class StandingCarTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StandingCarTest, RestsStillOnItsSprings) {
    GameObject* ground = MakeGround(0);
    const TestChassis car = TestChassis::Build({0, TestChassis::kRideHeight, 0});
    if (GetParam()) car.UseGameTyres();
    // The springs get three seconds to come to rest before the height is sampled.
    runner.RunFor(3.0f);
    float lowest = car.root->transform()->position().y;
    float highest = lowest;
    // The range over 250 steps, five seconds, catches a slow bounce or creep that a single reading
    // at the end could miss.
    for (int i = 0; i < 250; ++i) {
        runner.Step();
        lowest = std::min(lowest, car.root->transform()->position().y);
        highest = std::max(highest, car.root->transform()->position().y);
    }
    EXPECT_LT(highest - lowest, 0.001f);
    EXPECT_LT(car.body->velocity().magnitude(), 1e-3f);
    EXPECT_LT(car.body->angularVelocity().magnitude(), 1e-3f);
    float load = 0.0f;
    for (const WheelCollider* wheel : car.wheels) {
        WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        EXPECT_EQ(hit.collider, ground->GetComponent<BoxCollider>());
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
        EXPECT_LT(std::fabs(wheel->rpm()), 0.1f);
        load += hit.force;
    }
    // The four wheel forces must add up to the car's weight, 11772 N, within 1%. Each wheel's
    // share of the mass is 1200 / 4 = 300 kg.
    EXPECT_NEAR(load, 1200.0f * 9.81f, 1200.0f * 9.81f * 0.01f);
    EXPECT_NEAR(car.wheels[0]->sprungMass(), 300.0f, 10.0f);
    // The wheel hangs between its travel limits, about where the spring carries its share.
    Vector3 wheelCentre;
    Quaternion wheelRotation;
    // The mounting point is at 0.67 - 0.25 = 0.42 and a wheel of radius 0.35 on ground at 0 has
    // its centre at 0.35, so it hangs 0.07 m below the mount, within the 0.3 m of travel.
    car.wheels[0]->GetWorldPose(wheelCentre, wheelRotation);
    EXPECT_NEAR(wheelCentre.y, 0.35f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(DefaultAndGameTyres, StandingCarTest, ::testing::Bool());

// A car standing on its wheels is picked up and turned over in one move: its wheels must work
// from where the car now is, not push at the ground it just left.
TEST_F(WheelColliderTest, MovedCarsWheelsStartFromTheNewPose) {
    MakeGround(0);
    const TestChassis car = TestChassis::Build({0, TestChassis::kRideHeight, 0});
    runner.RunFor(1.0f);
    car.body->MovePosition({0, 5, 0});
    car.body->MoveRotation(Quaternion::Euler(0, 0, 180));
    runner.Step();
    EXPECT_LT(car.body->angularVelocity().magnitude(), 0.01f);
    for (const WheelCollider* wheel : car.wheels) EXPECT_FALSE(wheel->isGrounded());
}

TEST_F(WheelColliderTest, OnATenDegreeSlopeTheBrakeHoldsAndTheFreeCarRolls) {
    struct Case {
        bool gameTyres;
        float brakeTorque;
        float gripScale;             // friction stiffness of the default curves (peak grip 1 × this)
        float minMetres, maxMetres;  // distance travelled in 10 s after settling
    };
    // Rolling freely, g·sin(10°) = 1.7 m/s² would carry the car 85 m. Held, the tyres need a grip
    // of tan(10°) = 0.18: 0.2 holds, 0.1 slides.
    const Case cases[] = {{false, 3000.0f, 1.0f, 0.0f, 0.01f}, {true, 3000.0f, 1.0f, 0.0f, 0.01f},
                          {false, 3000.0f, 0.2f, 0.0f, 0.01f}, {false, 3000.0f, 0.1f, 1.0f, 1000.0f},
                          {false, 0.0f, 1.0f, 70.0f, 86.0f},   {true, 0.0f, 1.0f, 70.0f, 86.0f}};
    for (const Case& c : cases) {
        GameObject* ground = MakeGround(-10);
        // Nose downhill: the slope falls towards +z.
        const Quaternion tilt = Quaternion::Euler(-10, 0, 0);
        // Turning the ride height with the slope lifts the car along the slab's normal, so its
        // wheels meet the surface squarely.
        const TestChassis car = TestChassis::Build(tilt * Vector3{0, TestChassis::kRideHeight, 0}, tilt);
        if (c.gameTyres) car.UseGameTyres();
        // Full brakes and full grip hold the car while it settles, so the distance measured later
        // leaves out the settling. Grip is reduced only after that.
        car.SetBrakeTorque(3000.0f);
        runner.RunFor(2.0f);
        for (WheelCollider* wheel : car.wheels) {
            wheel->forwardFriction.stiffness *= c.gripScale;
            wheel->sidewaysFriction.stiffness *= c.gripScale;
        }
        car.SetBrakeTorque(c.brakeTorque);
        const Vector3 start = car.root->transform()->position();
        runner.RunFor(10.0f);
        const float moved = Vector3::Distance(car.root->transform()->position(), start);
        EXPECT_GE(moved, c.minMetres) << c.gameTyres << " " << c.brakeTorque << " " << c.gripScale;
        EXPECT_LE(moved, c.maxMetres) << c.gameTyres << " " << c.brakeTorque << " " << c.gripScale;
        // Car and slab both go, since the next case builds its own pair in the same place.
        GameObject::DestroyImmediate(car.root);
        GameObject::DestroyImmediate(ground);
    }
}

TEST_F(WheelColliderTest, MotorTorqueAcceleratesTheCarAndSpinsTheWheels) {
    MakeGround(0);
    // Starting at z = -150 leaves about 350 m of road ahead, as the slab ends at z = 200.
    const TestChassis car = TestChassis::Build({0, TestChassis::kRideHeight, -150});
    runner.RunFor(1.0f);
    car.SetMotorTorque(300.0f);
    runner.RunFor(3.0f);
    // 4 × 300 N·m at 0.35 m push 3430 N: about 2.9 m/s² less the wheels' own inertia.
    const Vector3 velocity = car.body->velocity();
    // Three seconds at 2.9 m/s² would give about 8.6 m/s; the wheels' inertia takes off a little.
    EXPECT_GT(velocity.z, 7.0f);
    EXPECT_LT(velocity.z, 9.0f);
    EXPECT_LT(std::fabs(velocity.x), 0.05f);
    for (const WheelCollider* wheel : car.wheels) {
        // Speed over radius is rad/s, and 60 / 2π turns it into rpm: 8 m/s gives about 218. Driven
        // wheels turn slightly faster than they roll, hence the positive slip and the 5% margin.
        const float rolling = velocity.z / 0.35f * 60.0f / (2.0f * std::numbers::pi_v<float>);
        EXPECT_NEAR(wheel->rpm(), rolling, rolling * 0.05f);
        WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        EXPECT_GT(hit.forwardSlip, 0.0f);
        EXPECT_NEAR(hit.forwardDir.z, 1.0f, 1e-3f);
        EXPECT_NEAR(hit.sidewaysDir.x, 1.0f, 1e-3f);
    }
}

TEST_F(WheelColliderTest, SteeredCarTurnsTowardsTheSteerSide) {
    MakeGround(0);
    const TestChassis car = TestChassis::Build({0, TestChassis::kRideHeight, -150});
    car.SetMotorTorque(200.0f);
    runner.RunFor(3.0f);
    // Wheels 0 and 1 are the pair at z = +1.3, the front axle. A positive angle must give positive
    // yaw.
    car.wheels[0]->steerAngle = 15.0f;
    car.wheels[1]->steerAngle = 15.0f;
    runner.RunFor(1.0f);
    EXPECT_GT(car.body->angularVelocity().y, 0.1f);
    EXPECT_GT(car.root->transform()->eulerAngles().y, 5.0f);
}

TEST_F(WheelColliderTest, DroppedAt60MetresPerSecondItStopsOnAThinGround) {
    MakeGround(0, 0.1f);
    const TestChassis car = TestChassis::Build({0, 15, 0});
    // At 60 m/s the car falls 1.2 m per step, twelve times the slab's thickness, so looking for
    // contact only where a step ends could miss the ground.
    car.body->SetVelocity({0, -60, 0});
    float lowest = car.root->transform()->position().y;
    for (int i = 0; i < 150; ++i) {
        runner.Step();
        // The lowest point is followed through the whole run, because the final height alone would
        // hide a dip through the slab.
        lowest = std::min(lowest, car.root->transform()->position().y);
    }
    // The chassis bottom is 0.25 m below its origin; it never reaches the ground.
    EXPECT_GT(lowest, 0.25f);
    EXPECT_NEAR(car.root->transform()->position().y, TestChassis::kRideHeight, 0.05f);
    for (const WheelCollider* wheel : car.wheels) EXPECT_TRUE(wheel->isGrounded());
}

TEST_F(WheelColliderTest, BrakedWheelLocksAndStopsTheCar) {
    MakeGround(0);
    const TestChassis car = TestChassis::Build({0, TestChassis::kRideHeight, -150});
    runner.RunFor(0.5f);
    car.body->SetVelocity({0, 0, 15});
    for (WheelCollider* wheel : car.wheels) wheel->motorTorque = 0.0f;
    runner.RunFor(0.5f);
    // Only the chassis was given a speed, so the road has to spin the wheels up. Rolling at 15 m/s
    // is about 409 rpm.
    EXPECT_GT(car.wheels[0]->rpm(), 300.0f);
    car.SetBrakeTorque(5000.0f);
    runner.RunFor(0.2f);
    // The comparison is exact: a locked wheel must stand still, not flicker around zero as the
    // brake overshoots.
    EXPECT_EQ(car.wheels[0]->rpm(), 0.0f);
    runner.RunFor(4.0f);
    // Stopping from 15 m/s in the 4.2 s since braking began takes about 3.6 m/s², well within a
    // peak grip of 1.
    EXPECT_LT(car.body->velocity().magnitude(), 0.01f);
}

TEST_F(WheelColliderTest, AtTopSpeedTheCarStaysOnTheGroundAndRunsStraight) {
    MakeGround(0);
    const TestChassis car = TestChassis::Build({0, TestChassis::kRideHeight, -150});
    runner.RunFor(1.0f);
    car.body->SetVelocity({0, 0, 61.1f});  // 220 km/h
    for (WheelCollider* wheel : car.wheels) wheel->motorTorque = 0.0f;
    for (int i = 0; i < 100; ++i) {
        runner.Step();
        // Contact is checked after each step, since a brief hop would not show at the end. The
        // step index tells when it happened.
        for (const WheelCollider* wheel : car.wheels) ASSERT_TRUE(wheel->isGrounded()) << i;
    }
    EXPECT_NEAR(car.root->transform()->position().y, TestChassis::kRideHeight, 0.02f);
    EXPECT_NEAR(car.root->transform()->position().x, 0.0f, 0.01f);
    // An up.y of 0.999 allows a lean of about 2.6°.
    EXPECT_GT(car.root->transform()->up().y, 0.999f);
    // What is lost: spinning the wheels up from rest (about 1 m/s stored in them and as much
    // slid away doing it) and two seconds of bearing drag (0.8 m/s).
    EXPECT_GT(car.body->velocity().z, 58.0f);
    EXPECT_NEAR(car.wheels[0]->rpm(), car.body->velocity().z / 0.35f * 60.0f / (2.0f * std::numbers::pi_v<float>), 5.0f);
}

}  // namespace
}  // namespace platform
