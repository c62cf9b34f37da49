#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/race/AirControl.h"
#include "game/race/AntiRollBar.h"
#include "game/race/AutoUpright.h"
#include "tests/race_vehicle/HandlingRig.h"

using namespace platform;

namespace {

class CarStability : public ::testing::TestWithParam<std::string> {};

// Overturned at rest, the car waits its two seconds, is put back on its wheels facing where it
// faced, and then stays put: one reset, not a string of them. On its side it may tip back onto its
// wheels by itself first, which is as good.
TEST_P(CarStability, OverturnedCarIsPutBackOnItsWheels) {
    struct Case {
        const char* what;
        Vector3 euler;
        bool staysOver;  // lies still overturned until the reset
    };
    const Case cases[] = {{"on its roof", {0, 30, 180}, true},
                          {"on its nose", {90, 30, 0}, false},
                          {"on its right side", {0, 30, -90}, false},
                          {"on its left side", {0, 30, 90}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandlingRig rig;
        ASSERT_TRUE(rig.Load(GetParam()));
        // Laid down overturned; the air control would turn it part of the way back while it drops.
        rig.car->GetComponent<AirControl>()->SetEnabled(false);
        rig.Body().MovePosition(Vector3(0.0f, 2.5f, 20.0f));
        rig.Body().MoveRotation(Quaternion::Euler(c.euler));
        rig.runner.Step();
        auto* upright = rig.car->GetComponent<AutoUpright>();
        ASSERT_TRUE(upright);
        if (c.staysOver) {
            rig.runner.RunFor(1.9f);
            EXPECT_GT(rig.TiltDegrees(), 60.0f) << "still overturned";
            EXPECT_EQ(upright->resets(), 0) << "not before two seconds";
            EXPECT_TRUE(rig.runner.RunUntil([&] { return upright->resets() > 0; }, 0.5f));
            rig.runner.RunFor(6.0f);
            EXPECT_EQ(upright->resets(), 1);
        }
        rig.runner.RunFor(6.0f);
        EXPECT_LE(upright->resets(), 1);
        EXPECT_LT(rig.TiltDegrees(), 5.0f);
        EXPECT_EQ(rig.GroundedWheels(), 4);
        const Vector3 forward = rig.Pose().forward();
        EXPECT_NEAR(std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f, 30.0f, 10.0f) << "faces its old heading";
    }
}

// A car thrown up crooked turns itself toward level in the air and comes down on its wheels;
// without the air control the same throw lands it on its side.
TEST_P(CarStability, AirControlLevelsACrookedJump) {
    auto throwCar = [&](bool airControl) {
        HandlingRig rig;
        EXPECT_TRUE(rig.Load(GetParam()));
        if (!rig.car) return 180.0f;
        rig.car->GetComponent<AirControl>()->SetEnabled(airControl);
        rig.Body().MovePosition(Vector3(0.0f, 4.0f, 20.0f));
        rig.Body().MoveRotation(Quaternion::Euler(Vector3(-20.0f, 0.0f, 50.0f)));
        rig.runner.Step();
        rig.Body().SetVelocity(Vector3(0.0f, 8.0f, 15.0f));
        rig.Body().SetAngularVelocity(Vector3::zero());
        rig.runner.RunFor(0.1f);
        EXPECT_EQ(rig.car->GetComponent<AirControl>()->airborne(), airControl);
        EXPECT_TRUE(rig.runner.RunUntil([&] { return rig.GroundedWheels() > 0 || rig.Pose().position().y < 1.0f; }, 5.0f));
        return rig.TiltDegrees();
    };
    const float with = throwCar(true);
    const float without = throwCar(false);
    std::printf("crooked throw lands %.1f° from upright with air control, %.1f° without\n", with, without);
    EXPECT_LT(with, 15.0f);
    EXPECT_GT(without, 30.0f) << "the throw is crooked enough to need it";
}

TEST_P(CarStability, AirControlLeavesACarOnItsWheelsAlone) {
    HandlingRig rig;
    ASSERT_TRUE(rig.Load(GetParam()));
    EXPECT_FALSE(rig.car->GetComponent<AirControl>()->airborne());
    const Vector3 spin = rig.Body().angularVelocity();
    EXPECT_LT(spin.magnitude(), 0.01f);
}

// Full lock at 80 leans the body; the bars take a good part of that lean away.
TEST_P(CarStability, AntiRollBarsCutTheLeanInATurn) {
    auto leanInTurn = [&](bool bars) {
        HandlingRig rig;
        EXPECT_TRUE(rig.Load(GetParam()));
        if (!rig.car) return 0.0f;
        rig.car->GetComponent<AntiRollBar>()->SetEnabled(bars);
        EXPECT_TRUE(rig.AccelerateTo(80.0f, 10.0f));
        rig.car->demands.steerAmount = 1.0f;
        float lean = 0.0f;
        const double end = rig.Now() + 2.0;
        while (rig.Now() < end) {
            rig.car->demands.accelFwd = rig.car->speed < 80.0f ? 1.0f : 0.0f;
            rig.runner.Step();
            lean = std::max(lean, std::fabs(std::asin(std::clamp(rig.Pose().right().y, -1.0f, 1.0f))) * 180.0f / 3.14159265f);
        }
        return lean;
    };
    const float with = leanInTurn(true);
    const float without = leanInTurn(false);
    std::printf("lean at full lock, 80: %.2f° with bars, %.2f° without\n", with, without);
    EXPECT_LT(with, 0.7f * without);
    EXPECT_LT(with, 6.0f);
}

// Dropped level from 3 m, the springs and dampers take the landing: the wheels stay down once
// they touch, the fall is taken over several steps rather than by the stop in one, the body does not
// spring back up, and it is still within a second.
TEST_P(CarStability, ThreeMetreDropLandsWithoutBouncing) {
    HandlingRig rig;
    ASSERT_TRUE(rig.Load(GetParam()));
    const float rideHeight = rig.Pose().position().y;
    rig.Body().MovePosition(Vector3(0.0f, rideHeight + 3.0f, 20.0f));
    rig.runner.Step();
    float touchSpeed = 0.0f;  // falling speed just before the wheels met the ground
    ASSERT_TRUE(rig.runner.RunUntil(
        [&] {
            if (rig.GroundedWheels() > 0) return true;
            touchSpeed = -rig.Body().velocity().y;
            return false;
        },
        3.0f));
    float rebound = 0.0f;
    int liftOffs = 0;
    float jolt = touchSpeed - std::max(-rig.Body().velocity().y, 0.0f);  // most speed taken in one step
    double still = -1.0;
    const double touch = rig.Now();
    while (rig.Now() < touch + 2.0) {
        const float before = rig.Body().velocity().y;
        rig.runner.Step();
        jolt = std::max(jolt, rig.Body().velocity().y - before);
        rebound = std::max(rebound, rig.Body().velocity().y);
        if (rig.GroundedWheels() < 4 && rig.Now() > touch + 0.1) ++liftOffs;
        if (still < 0.0 && std::fabs(rig.Body().velocity().y) < 0.05f && std::fabs(rig.Pose().position().y - rideHeight) < 0.02f) {
            still = rig.Now() - touch;
        }
    }
    std::printf("3 m drop: touch-down at %.1f m/s, most taken in one step %.1f m/s, rebound %.2f m/s, still after %.2f s\n",
                touchSpeed, jolt, rebound, still);
    EXPECT_EQ(liftOffs, 0) << "no wheel leaves the ground again";
    EXPECT_LT(jolt, 0.4f * touchSpeed) << "the fall is taken over several steps, not by the stop in one";
    EXPECT_LT(rebound, 1.0f) << "it does not spring back up";
    EXPECT_GE(still, 0.0);
    EXPECT_LT(still, 1.0);
}

INSTANTIATE_TEST_SUITE_P(CarTemplates, CarStability, ::testing::ValuesIn(CarTemplates()));

}  // namespace
