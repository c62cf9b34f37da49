#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "game/race/AirControl.h"
#include "game/race/AutoUpright.h"
#include "tests/race_vehicle/HandlingRig.h"

using namespace platform;

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

// A ramp whose top face starts on the ground at z = `foot` and rises at `slope` degrees to a lip
// about 2.5 to 3 m up; flat ground beyond it.
struct Ramp {
    float slope;
    float length;
    float foot = 120.0f;
    float lipHeight() const { return length * std::sin(slope * kDegrees); }
    float lipZ() const { return foot + length * std::cos(slope * kDegrees); }

    void AddTo(HandlingRig& rig) const {
        const Quaternion tilt = Quaternion::Euler(Vector3(-slope, 0.0f, 0.0f));
        const Vector3 topMiddle(0.0f, 0.5f * lipHeight(), 0.5f * (foot + lipZ()));
        const float thickness = 1.0f;
        rig.AddBox("Ramp", topMiddle - tilt * Vector3(0.0f, 0.5f * thickness, 0.0f), Vector3(10.0f, thickness, length),
                   Vector3(-slope, 0.0f, 0.0f));
    }
};

struct JumpRun {
    bool flew = false;         // all wheels left the ground past the lip
    float landingTilt = 0.0f;  // degrees from upright when a wheel first touched again
    float drivingAfter = -1.0f;  // seconds from that touch until it drove on, or -1
    float airSeconds = 0.0f;
    float distance = 0.0f;  // from the lip to the first touch, metres
    int resets = 0;
};

// Holds `speed` up to the ramp, full throttle from the foot on; after the first touch-down the car
// counts as driving once all four wheels are down, it is within 10° of upright and it moves
// along its heading at more than 5 m/s.
JumpRun Jump(const std::string& carTemplate, const Ramp& ramp, float speed, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> offset(-1.0f, 1.0f);
    std::uniform_real_distribution<float> yaw(-3.0f, 3.0f);
    std::uniform_real_distribution<float> speedShare(0.95f, 1.05f);
    HandlingRig rig;
    ramp.AddTo(rig);
    JumpRun run;
    // Drawn in a fixed order: the order of a call's arguments differs between compilers.
    const float heading = yaw(random);
    const float across = offset(random);
    if (!rig.Load(carTemplate, Vector3(across, 1.0f, 0.0f), heading)) {
        ADD_FAILURE() << "the rig did not load " << carTemplate;
        return run;
    }
    const float target = speed * speedShare(random);
    rig.car->demands.accelFwd = 1.0f;
    if (!rig.runner.RunUntil(
            [&] {
                rig.car->demands.accelFwd = rig.car->speed < target || rig.Pose().position().z > ramp.foot - 5.0f ? 1.0f : 0.0f;
                return rig.Pose().position().z > ramp.lipZ();
            },
            30.0f)) {
        ADD_FAILURE() << "never reached the lip";
        return run;
    }
    double touch = -1.0;
    double takeOff = 0.0;
    const double end = rig.Now() + 8.0;
    while (rig.Now() < end) {
        rig.runner.Step();
        const int grounded = rig.GroundedWheels();
        if (!run.flew) {
            run.flew = grounded == 0;
            takeOff = rig.Now();
            continue;
        }
        if (touch < 0.0) {
            if (grounded == 0) continue;
            touch = rig.Now();
            run.landingTilt = rig.TiltDegrees();
            run.airSeconds = static_cast<float>(touch - takeOff);
            run.distance = rig.Pose().position().z - ramp.lipZ();
        }
        const float along = Vector3::Dot(rig.Body().velocity(), rig.Pose().forward());
        if (grounded == 4 && rig.TiltDegrees() < 10.0f && along > 5.0f) {
            run.drivingAfter = static_cast<float>(rig.Now() - touch);
            break;
        }
    }
    run.resets = rig.car->GetComponent<AutoUpright>()->resets();
    return run;
}

class JumpTest : public ::testing::TestWithParam<std::string> {};

TEST_P(JumpTest, LandsOnItsWheelsAndDrivesOnWithinASecond) {
    const Ramp ramps[] = {{10.0f, 15.0f}, {20.0f, 8.0f}, {30.0f, 6.0f}};
    for (const Ramp& ramp : ramps) {
        for (float speed : {60.0f, 90.0f, 120.0f}) {
            for (unsigned seed : {1u, 2u, 3u}) {
                SCOPED_TRACE("ramp " + std::to_string(ramp.slope) + "°, speed " + std::to_string(speed) + ", seed " +
                             std::to_string(seed));
                const JumpRun run = Jump(GetParam(), ramp, speed, seed);
                std::printf("jump %2.0f° lip %.1f m at %3.0f seed %u: %.2f s in the air over %4.1f m, landing tilt %4.1f°, driving after %.2f s\n",
                            ramp.slope, ramp.lipHeight(), speed, seed, run.airSeconds, run.distance, run.landingTilt,
                            run.drivingAfter);
                EXPECT_TRUE(run.flew) << "left the ground";
                EXPECT_LT(run.landingTilt, 30.0f) << "came down on its wheels";
                EXPECT_GE(run.drivingAfter, 0.0f);
                EXPECT_LE(run.drivingAfter, 1.0f);
                EXPECT_EQ(run.resets, 0) << "no reset needed";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CarTemplates, JumpTest, ::testing::ValuesIn(CarTemplates()));

}  // namespace
