#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/race/AutoUpright.h"
#include "tests/race_vehicle/HandlingRig.h"

using namespace platform;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kConeSpacing = 40.0f;
constexpr float kWeave = 2.5f;  // how far beside each cone the line passes
constexpr float kFirstCone = 60.0f;
constexpr int kCones = 16;
constexpr float kConeMass = 4.0f;  // a road cone: a clipped one is knocked away

// The line through the cones: beside the first on its left, the next on its right, and so on.
float LineX(float z) { return z < kFirstCone ? kWeave : kWeave * std::cos(kPi * (z - kFirstCone) / kConeSpacing); }

// A driver that steers toward a point on the line some way ahead and asks for a speed that rises
// from 50 at the first cone to 110 at the last.
struct SlalomDriver {
    VehicleControl& car;

    float TargetSpeed(float z) const {
        const float share = std::clamp((z - kFirstCone) / (kConeSpacing * (kCones - 1)), 0.0f, 1.0f);
        return 50.0f + 60.0f * share;
    }

    void Drive() {
        const Transform& pose = *car.transform();
        const Vector3 at = pose.position();
        const float ahead = std::max(8.0f, 0.5f * car.speed / 2.7f);
        const Vector3 aim(LineX(at.z + ahead), at.y, at.z + ahead);
        const Vector3 to = aim - at;
        const Vector3 forward = pose.forward();
        const float error = std::atan2(forward.z * to.x - forward.x * to.z, forward.x * to.x + forward.z * to.z);
        car.demands.steerAmount = std::clamp(3.0f * error, -1.0f, 1.0f);
        car.demands.accelFwd = car.speed < TargetSpeed(at.z) ? 1.0f : 0.0f;
    }
};

class Slalom : public ::testing::TestWithParam<std::string> {};

TEST_P(Slalom, ThroughTheConesAtRisingSpeedTheCarNeverRollsOver) {
    HandlingRig rig;
    for (int cone = 0; cone < kCones; ++cone) {
        rig.AddBox("Cone" + std::to_string(cone), Vector3(0.0f, 0.4f, kFirstCone + kConeSpacing * static_cast<float>(cone)),
                   Vector3(0.4f, 0.8f, 0.4f), Vector3::zero(), kConeMass);
    }
    ASSERT_TRUE(rig.Load(GetParam(), Vector3(kWeave, 1.0f, 0.0f)));
    SlalomDriver driver{*rig.car};
    const float lastCone = kFirstCone + kConeSpacing * static_cast<float>(kCones - 1);
    float worstRoll = 0.0f;
    float fastest = 0.0f;
    float widest = 0.0f;  // furthest the car got from the line, metres
    ASSERT_TRUE(rig.runner.RunUntil(
        [&] {
            driver.Drive();
            const Vector3 at = rig.Pose().position();
            worstRoll = std::max(worstRoll, std::asin(std::clamp(std::fabs(rig.Pose().right().y), 0.0f, 1.0f)) * 180.0f / kPi);
            fastest = std::max(fastest, rig.car->speed);
            if (at.z > kFirstCone) widest = std::max(widest, std::fabs(at.x - LineX(at.z)));
            return at.z > lastCone + 10.0f;
        },
        60.0f))
        << "got through the slalom";
    std::printf("slalom: top speed %.0f, worst roll %.1f°, furthest from the line %.1f m\n", fastest, worstRoll, widest);
    EXPECT_LT(worstRoll, 45.0f);
    EXPECT_EQ(rig.car->GetComponent<AutoUpright>()->resets(), 0) << "never needed the reset";
    EXPECT_GT(fastest, 100.0f) << "the speed really rose";
    int knocked = 0;
    for (int cone = 0; cone < kCones; ++cone) {
        const Vector3 at = GameObject::Find("Cone" + std::to_string(cone))->transform()->position();
        if (std::fabs(at.x) > 0.1f) ++knocked;
    }
    std::printf("slalom: %d of %d cones knocked\n", knocked, kCones);
}

INSTANTIATE_TEST_SUITE_P(CarTemplates, Slalom, ::testing::ValuesIn(CarTemplates()));

}  // namespace
