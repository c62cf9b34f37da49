#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collision.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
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
    ASSERT_EQ(car->gearbox.currentGear, 0);
    ASSERT_FALSE(car->gearbox.NeutralGear) << "the automatic gearbox starts out of neutral";
    car->demands.accelFwd = 1.0f;
    track.runner.Step();
    ASSERT_EQ(car->gearbox.currentGear, 1);
    const float shifted = Time::timeSinceLevelLoad();
    EXPECT_FLOAT_EQ(car->gearbox.shiftDelay, shifted + 1.0f);
    // Revs held past the up-shift point at speed would shift at once; the gearbox still waits.
    while (Time::timeSinceLevelLoad() + TestTrack::kStep < car->gearbox.shiftDelay) {
        car->engine.motorRPM = 4000.0f;
        track.runner.Step();
        ASSERT_EQ(car->gearbox.currentGear, 1) << "at " << Time::timeSinceLevelLoad() - shifted << " s";
    }
    ASSERT_GT(car->speed, 10.0f);
    car->engine.motorRPM = 4000.0f;
    track.runner.Step(2);
    EXPECT_EQ(car->gearbox.currentGear, 2);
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
    car->demands.brake = true;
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
    ASSERT_GE(car->gearbox.currentGear, 2);
    ASSERT_TRUE(car->boost.shifmotor);
    ASSERT_FLOAT_EQ(car->boost.powerShift, 100.0f);
    car->demands.shift = true;
    track.runner.Step();
    // Four wheels × 10 per second × 0.02 s.
    EXPECT_NEAR(car->boost.powerShift, 100.0f - 0.8f, 1e-4f);
    EXPECT_EQ(car->boost.curTorque, car->carSetting.shiftPower);
    int steps = 1;
    while (car->boost.shifmotor && steps < 200) {
        track.runner.Step();
        ++steps;
    }
    // 100 / 0.8 = 125 steps; the float residue of 500 decrements of 0.2 can cost one more.
    EXPECT_NEAR(steps, 125, 1);
    EXPECT_EQ(car->boost.curTorque, car->carSetting.carPower) << "an empty boost gives the normal torque";
    // Disarmed, it recharges at 5 per second per wheel even with the demand held.
    const float empty = car->boost.powerShift;
    track.runner.Step();
    EXPECT_NEAR(car->boost.powerShift - empty, 4.0f * 5.0f * TestTrack::kStep, 1e-4f);
    EXPECT_FALSE(car->boost.shifmotor);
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

TEST_F(CarStep, TheHandBrakeHoldsOffAnUpShiftThatRevsAndSpeedAskFor) {
    DriveTo(40.0f);
    // Wait out the gear lock-out with the revs between the two shift points, so nothing shifts.
    while (Time::timeSinceLevelLoad() < car->gearbox.shiftDelay + TestTrack::kStep) {
        car->engine.motorRPM = 2000.0f;
        track.runner.Step();
    }
    const int gear = car->gearbox.currentGear;
    ASSERT_GE(gear, 1);
    ASSERT_LT(gear, 5) << "a gear left to shift into";
    car->demands.brake = true;
    car->engine.motorRPM = 4000.0f;
    track.runner.Step();
    ASSERT_GT(car->speed, 10.0f);
    EXPECT_EQ(car->gearbox.currentGear, gear) << "revs past the up-shift point with the throttle held, but the hand brake on";
    car->demands.brake = false;
    car->engine.motorRPM = 4000.0f;
    track.runner.Step();
    EXPECT_EQ(car->gearbox.currentGear, gear + 1) << "released, the same revs shift up";
}

// The reverse lights come on above a speed of 2 in gear 0 only, fading up by 0.5 a step.
struct ReverseLightCase {
    int gear;
    float speed;
    float intensity;  // after one step
};

class ReverseLights : public CarStep, public ::testing::WithParamInterface<ReverseLightCase> {};

TEST_P(ReverseLights, ComeOnRollingInGearZeroAboveASpeedOfTwo) {
    ASSERT_EQ(car->gearbox.currentGear, 0);
    car->gearbox.currentGear = GetParam().gear;
    const std::vector<Ref<Light>>& lights = car->carLights.reverseLights;
    ASSERT_EQ(lights.size(), 2u);
    ASSERT_EQ(lights[0]->intensity, 0.0f);
    track.Body(car).SetVelocity(Vector3(0.0f, 0.0f, -GetParam().speed / 2.7f));
    track.runner.Step();
    ASSERT_NEAR(car->speed, GetParam().speed, 1e-3f);
    for (const Ref<Light>& light : lights) {
        EXPECT_FLOAT_EQ(light->intensity, GetParam().intensity);
        EXPECT_EQ(light->enabled(), GetParam().intensity != 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReverseLights,
                         ::testing::Values(ReverseLightCase{0, 1.9f, 0.0f}, ReverseLightCase{0, 2.1f, 0.5f},
                                           ReverseLightCase{0, 8.0f, 0.5f}, ReverseLightCase{1, 8.0f, 0.0f}));

// A sudden loss of more than 10 in one step (a crash) sets the tyre slip to the speed before it
// / 15, unless the tyres are already that loose (slip 10 or more). The four wheels then each move
// the slip 2% of the way toward the cruising target, 1.5 at speeds up to 100.
struct CrashSlipCase {
    const char* name;
    float slipBefore;
    float loss;
    bool loosens;
};

class CrashSlip : public CarStep, public ::testing::WithParamInterface<CrashSlipCase> {};

TEST_P(CrashSlip, ASuddenLossOfSpeedLoosensTheTyres) {
    DriveTo(60.0f);
    car->demands.accelFwd = 0.0f;
    track.runner.Step();
    const CrashSlipCase& c = GetParam();
    car->slip = c.slipBefore;
    const float before = car->lastSpeed;
    Rigidbody& body = track.Body(car);
    body.SetVelocity(Vector3::Normalize(body.velocity()) * ((before - c.loss) / 2.7f));
    track.runner.Step();
    ASSERT_NEAR(car->speed, before - c.loss, 1e-3f);
    float expected = c.loosens ? before / 15.0f : c.slipBefore;
    for (int wheel = 0; wheel < 4; ++wheel) expected += (1.5f - expected) * 0.02f;
    EXPECT_NEAR(car->slip, expected, 1e-4f) << "from a speed of " << before;
    EXPECT_FLOAT_EQ(car->lastSpeed, car->speed);
}

INSTANTIATE_TEST_SUITE_P(Cases, CrashSlip,
                         ::testing::Values(CrashSlipCase{"LossOfElevenLoosens", 1.5f, 11.0f, true},
                                           CrashSlipCase{"LossOfNineDoesNot", 1.5f, 9.0f, false},
                                           CrashSlipCase{"AStopLoosens", 1.5f, 55.0f, true},
                                           CrashSlipCase{"JustUnderTenLoosens", 9.9f, 30.0f, true},
                                           CrashSlipCase{"AlreadyLooseStays", 10.0f, 30.0f, false}),
                         [](const ::testing::TestParamInfo<CrashSlipCase>& info) { return std::string(info.param.name); });

// The engine sound's pitch: 1.2 at idle revs, one more for every span from idle to the up-shift
// point, never below 1. The step first moves the revs (95% kept), then sets the pitch from them.
class EnginePitch : public CarStep, public ::testing::WithParamInterface<float> {};

TEST_P(EnginePitch, RisesByOneOverTheSpanFromIdleToTheUpShiftPoint) {
    car->engine.motorRPM = GetParam();
    track.runner.Step();
    const float rpm = car->engine.motorRPM;
    const CarSetting& setting = car->carSetting;
    const float expected =
        std::max(1.0f, (rpm - setting.idleRPM) / (setting.shiftUpRPM - setting.idleRPM) + 1.2f);
    EXPECT_NEAR(car->engineAudio.Pitch, expected, 1e-5f) << "at " << rpm << " rpm";
    // The engine sources play the rule's pitch as it is, above 3 too.
    ASSERT_NE(car->carSounds.HighEngine, nullptr);
    ASSERT_NE(car->carSounds.LowEngine, nullptr);
    if (car->engineAudio.Pitch > 1.0f) {
        EXPECT_NEAR(car->carSounds.HighEngine->pitch(), car->engineAudio.Pitch, 1e-5f);
        EXPECT_NEAR(car->carSounds.LowEngine->pitch(), car->engineAudio.Pitch, 1e-5f);
    }
}

// At rest the wheels add nothing, so 0, 950, 2850, 4750 and 7600 rpm: pitch 1 (held up), 1.425,
// 2.375, 3.325 and 4.75.
INSTANTIATE_TEST_SUITE_P(Revs, EnginePitch, ::testing::Values(0.0f, 1000.0f, 3000.0f, 5000.0f, 8000.0f));

TEST_F(CarStep, TheHandBrakeSkidsTheRearWheelsAtFullVolumeAndLeavesTheFrontAlone) {
    DriveTo(40.0f);
    track.runner.Step();
    auto sound = [&](size_t wheel) { return car->wheelEffects.Particle[wheel]->GetComponent<AudioSource>(); };
    float front[2];
    for (size_t wheel = 0; wheel < 4; ++wheel) {
        ASSERT_TRUE(car->wheelEffects.Particle[wheel]) << "every wheel has its ground effect";
        ASSERT_LT(sound(wheel)->volume(), 0.5f) << "rolling straight on the street is quiet";
        if (wheel < 2) front[wheel] = sound(wheel)->volume();
    }
    car->demands.brake = true;
    track.runner.Step();
    // The skid asks for 10; the source plays it at the top of its range.
    for (size_t wheel = 2; wheel < 4; ++wheel) {
        EXPECT_FLOAT_EQ(sound(wheel)->volume(), 1.0f) << "rear wheel " << wheel;
        EXPECT_TRUE(sound(wheel)->isPlaying());
        EXPECT_TRUE(car->wheelEffects.Particle[wheel]->GetComponent<ParticleSystem>()->emission.enabled);
    }
    for (size_t wheel = 0; wheel < 2; ++wheel) EXPECT_EQ(sound(wheel)->volume(), front[wheel]) << "front wheel " << wheel;
}

}  // namespace

namespace {

TEST(CarFirstStep, HandBrakeBeforeAnySlipKeepsTheFrontGripFinite) {
    TestTrack track;
    ASSERT_TRUE(track.Load());
    track.player->demands.brake = true;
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
