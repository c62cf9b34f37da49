#include <gtest/gtest.h>

#include "platform/physics/Collision.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/engine/Time.h"
#include "tests/race_vehicle/TestTrack.h"

using namespace platform;

namespace {

// The controller's per-step rules on the template car, one physics step per frame.
struct CarStep : ::testing::Test {
    TestTrack track;
    VehicleControl* car = nullptr;
    void SetUp() override {
        ASSERT_TRUE(track.Load());
        car = track.player;
        track.runner.RunFor(1.5f);  // resting on its springs, past the start of the scene
    }
    void DriveTo(float speed) { ASSERT_GT(track.AccelerateTo(speed, 10.0f), 0.0f); }
};

TEST_F(CarStep, StandingInGearZeroWithThrottleShiftsToFirstThenLocksOutForOneSecond) {
    ASSERT_EQ(car->currentGear, 0);
    ASSERT_FALSE(car->NeutralGear) << "the automatic gearbox starts out of neutral";
    car->accelFwd = 1.0f;
    track.runner.Step();
    ASSERT_EQ(car->currentGear, 1);
    const float shifted = Time::timeSinceLevelLoad();
    EXPECT_FLOAT_EQ(car->shiftDelay, shifted + 1.0f);
    // Revs held past the up-shift point at speed would shift at once; the gearbox still waits.
    while (Time::timeSinceLevelLoad() + TestTrack::kStep < car->shiftDelay) {
        car->motorRPM = 4000.0f;
        track.runner.Step();
        ASSERT_EQ(car->currentGear, 1) << "at " << Time::timeSinceLevelLoad() - shifted << " s";
    }
    ASSERT_GT(car->speed, 10.0f);
    car->motorRPM = 4000.0f;
    track.runner.Step(2);
    EXPECT_EQ(car->currentGear, 2);
}

TEST_F(CarStep, AtTheSpeedLimitTheDrivenWheelsBrakeInsteadOfDriving) {
    car->carSetting.LimitForwardSpeed = 40.0f;
    DriveTo(40.0f);
    track.runner.Step();
    for (const WheelComponent& wheel : car->wheels) {
        EXPECT_EQ(wheel.collider->motorTorque, 0.0f);
        EXPECT_EQ(wheel.collider->brakeTorque, 2000.0f);
    }
    track.runner.RunFor(3.0f);
    EXPECT_LT(car->speed, 45.0f) << "held near the limit under full throttle";
}

TEST_F(CarStep, BrakeLightsFadeUpInSixteenStepsUnderTheHandBrake) {
    DriveTo(30.0f);
    const std::vector<Ref<Light>>& lights = car->carLights.brakeLights;
    ASSERT_EQ(lights.size(), 2u);
    ASSERT_EQ(lights[0]->intensity, 0.0f) << "off while driving";
    ASSERT_FALSE(lights[0]->enabled());
    car->brake = true;
    for (int step = 1; step <= 18; ++step) {
        track.runner.Step();
        const float expected = std::min(0.5f * static_cast<float>(step), 8.0f);
        for (const Ref<Light>& light : lights) {
            EXPECT_FLOAT_EQ(light->intensity, expected) << "step " << step;
            EXPECT_TRUE(light->enabled());
        }
    }
}

TEST_F(CarStep, HeldBoostDrainsOncePerWheelEveryStep) {
    DriveTo(60.0f);
    ASSERT_GE(car->currentGear, 2);
    ASSERT_TRUE(car->shifmotor);
    ASSERT_FLOAT_EQ(car->powerShift, 100.0f);
    car->shift = true;
    track.runner.Step();
    // Four wheels × 10 per second × 0.02 s.
    EXPECT_NEAR(car->powerShift, 100.0f - 0.8f, 1e-4f);
    EXPECT_EQ(car->curTorque, car->carSetting.shiftPower);
    int steps = 1;
    while (car->shifmotor && steps < 200) {
        track.runner.Step();
        ++steps;
    }
    // 100 / 0.8 = 125 steps; the float residue of 500 decrements of 0.2 can cost one more.
    EXPECT_NEAR(steps, 125, 1);
    EXPECT_EQ(car->curTorque, car->carSetting.carPower) << "an empty boost gives the normal torque";
    // Disarmed, it recharges at 5 per second per wheel even with the demand held.
    const float empty = car->powerShift;
    track.runner.Step();
    EXPECT_NEAR(car->powerShift - empty, 4.0f * 5.0f * TestTrack::kStep, 1e-4f);
    EXPECT_FALSE(car->shifmotor);
}

TEST_F(CarStep, ContactWithAnotherVehicleLoosensItsTyresAndDampsThisOne) {
    VehicleControl* other = track.rival;
    Rigidbody& body = track.Body(car);
    body.SetVelocity(Vector3(1.0f, 4.0f, 2.0f));
    body.SetAngularVelocity(Vector3(0.2f, 0.4f, -0.6f));
    Collision hit;
    hit.gameObject = other->gameObject();
    hit.transform = other->transform();
    hit.relativeVelocity = Vector3(0.0f, 0.0f, 30.0f);
    car->OnCollisionEnter(hit);
    EXPECT_FLOAT_EQ(other->slip2, 10.0f) << "capped at 10";
    EXPECT_FLOAT_EQ(car->slip2, 0.0f);
    const Vector3 v = body.velocity();
    const Vector3 w = body.angularVelocity();
    EXPECT_NEAR(v.y, 2.0f, 1e-5f);
    EXPECT_NEAR(v.x, 1.0f, 1e-5f);
    EXPECT_NEAR(w.x, -0.1f, 1e-5f);
    EXPECT_NEAR(w.y, 0.2f, 1e-5f);
    EXPECT_NEAR(w.z, 0.3f, 1e-5f);

    track.runner.Step();
    EXPECT_NEAR(other->slip2, 9.9f, 1e-5f);
    const float grip = other->carSetting.stiffness / (other->slip + other->slip2);
    // Each wheel moves the car's own slip a little before it sets its grip.
    for (const WheelComponent& wheel : other->wheels) {
        EXPECT_NEAR(wheel.collider->forwardFriction.stiffness, grip, 1e-4f);
        EXPECT_NEAR(wheel.collider->sidewaysFriction.stiffness, grip, 1e-4f);
    }
    car->OnCollisionStay(hit);
    EXPECT_EQ(other->slip2, 5.0f) << "a lasting contact holds the other car loose";
}

TEST_F(CarStep, ContactWithTheWorldLeavesEveryoneAlone) {
    Collision hit;
    GameObject* wall = GameObject::Find("WallNorth");
    hit.gameObject = wall;
    hit.transform = wall->transform();
    hit.relativeVelocity = Vector3(0.0f, 0.0f, 30.0f);
    const Vector3 before = track.Body(car).velocity();
    car->OnCollisionEnter(hit);
    EXPECT_EQ(track.Body(car).velocity(), before);
    EXPECT_EQ(track.rival->slip2, 0.0f);
}

TEST_F(CarStep, CarsDrivenTogetherLoosenEachOther) {
    // Side by side 1.2 m apart, slid sideways into the other car.
    track.Place(car, track.Position(track.rival) + Vector3(3.0f, 0.0f, 0.0f), Quaternion::identity());
    track.Body(car).SetVelocity(Vector3(-8.0f, 0.0f, 0.0f));
    ASSERT_TRUE(track.runner.RunUntil([&] { return track.rival->slip2 > 0.0f; }, 2.0f));
}

TEST_F(CarStep, WheelsInTheAirPushTheBodyDownAndHangAtFullTravel) {
    Rigidbody& body = track.Body(car);
    // The same drop with and without the controller: the difference is the four pushes.
    auto dropSpeedAfterOneStep = [&](bool controlled) {
        car->SetEnabled(controlled);
        track.Place(car, Vector3(0.0f, 30.0f, 0.0f), Quaternion::identity());
        track.runner.Step();  // the placement takes effect
        track.Place(car, Vector3(0.0f, 30.0f, 0.0f), Quaternion::identity());
        track.runner.Step();
        return body.velocity().y;
    };
    const float free = dropSpeedAfterOneStep(false);
    const float pushed = dropSpeedAfterOneStep(true);
    // 4 × 5000 N on 1000 kg for 0.02 s.
    EXPECT_NEAR(pushed - free, -4.0f * 5000.0f / body.mass * TestTrack::kStep, 0.01f);
    for (const WheelComponent& wheel : car->wheels) {
        EXPECT_FLOAT_EQ(wheel.wheel->transform()->localPosition().y,
                        wheel.startPos.y - car->carWheels.setting.Distance);
    }
}

}  // namespace

namespace {

TEST(CarFirstStep, HandBrakeBeforeAnySlipKeepsTheFrontGripFinite) {
    TestTrack track;
    ASSERT_TRUE(track.Load());
    track.player->brake = true;
    track.runner.Step();
    // The front wheels come first and leave the slip at its start value of 0, so their grip
    // would be stiffness / 0; they keep the grip they were made with. The rear wheels then loosen.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(track.player->wheels[i].collider->forwardFriction.stiffness, track.player->carSetting.stiffness);
        EXPECT_EQ(track.player->wheels[i].collider->sidewaysFriction.stiffness, track.player->carSetting.stiffness);
    }
    ASSERT_GT(track.player->slip, 0.0f);
    EXPECT_FLOAT_EQ(track.player->wheels[3].collider->forwardFriction.stiffness,
                    track.player->carSetting.stiffness / track.player->slip);
}

}  // namespace
