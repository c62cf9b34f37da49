#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "tests/race_vehicle/HandlingRig.h"

using namespace platform;

namespace {

// The yaw rate a player gets from a steady steering input, at a held speed: the mean over the
// second second after the input was given (the first is the car taking its set).
float YawRate(const std::string& carTemplate, float speed, float input) {
    HandlingRig rig;
    if (!rig.Load(carTemplate) || !rig.AccelerateTo(speed, 30.0f)) {
        ADD_FAILURE() << carTemplate << " never reached " << speed;
        return 0.0f;
    }
    rig.car->demands.steerAmount = input;
    auto hold = [&] {
        rig.car->demands.accelFwd = rig.car->speed < speed ? 1.0f : 0.0f;
        rig.runner.Step();
    };
    const double start = rig.Now();
    while (rig.Now() < start + 1.0) hold();
    float sum = 0.0f;
    int steps = 0;
    while (rig.Now() < start + 2.0) {
        hold();
        sum += rig.Body().angularVelocity().y;
        ++steps;
    }
    return sum / static_cast<float>(steps);
}

// The band a player can count on: below the tyres' grip the yaw rate is the same at every
// speed, about kYawPerInput per unit of steering input (the steering angle falls as the speed
// rises); past the grip the rate is capped, lower the faster the car goes. Every car lands within
// 25% of that, and within 20% of the first car's figures.
constexpr float kYawPerInput = 0.95f;  // rad/s at full lock below the grip
constexpr float kBandShare = 0.25f;
struct GripCap {
    float speed;
    float yawRate;  // rad/s
};
constexpr GripCap kGripCaps[] = {{30.0f, 10.0f}, {80.0f, 0.46f}, {150.0f, 0.25f}};

TEST(Steering, YawRateFollowsTheInputInsideItsBandForEveryCar) {
    std::map<std::pair<float, float>, float> firstCar;  // (speed, input) → yaw rate of the first template
    for (const std::string& carTemplate : CarTemplates()) {
        SCOPED_TRACE(carTemplate);
        for (const GripCap& cap : kGripCaps) {
            for (float input : {0.25f, 0.5f, 1.0f}) {
                const float rate = YawRate(carTemplate, cap.speed, input);
                const float expected = std::min(kYawPerInput * input, cap.yawRate);
                std::printf("%s at %3.0f, input %.2f: yaw rate %.2f rad/s (band %.2f to %.2f)\n", carTemplate.c_str(),
                            cap.speed, input, rate, expected * (1.0f - kBandShare), expected * (1.0f + kBandShare));
                EXPECT_NEAR(rate, expected, kBandShare * expected) << "at " << cap.speed << ", input " << input;
                const auto key = std::make_pair(cap.speed, input);
                if (!firstCar.count(key)) firstCar[key] = rate;
                EXPECT_NEAR(rate, firstCar[key], 0.2f * firstCar[key])
                    << "within 20% of " << CarTemplates().front() << " at " << cap.speed << ", input " << input;
            }
        }
    }
}

// At 150 a short correction moves the car across the lane and no more: once the input is back at
// zero the yaw dies away and the car runs straight again.
TEST(Steering, AtSpeedACorrectionSettlesAndTheCarHoldsItsLane) {
    for (const std::string& carTemplate : CarTemplates()) {
        SCOPED_TRACE(carTemplate);
        HandlingRig rig;
        ASSERT_TRUE(rig.Load(carTemplate));
        ASSERT_TRUE(rig.AccelerateTo(150.0f, 30.0f));
        const float startX = rig.Pose().position().x;
        rig.car->demands.steerAmount = 0.3f;
        rig.runner.RunFor(0.3f);
        rig.car->demands.steerAmount = 0.0f;
        rig.runner.RunFor(1.5f);
        const float yaw = rig.Body().angularVelocity().y;
        const Vector3 forward = rig.Pose().forward();
        const float heading = std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f;
        const float sideways = rig.Pose().position().x - startX;
        std::printf("%s correction at 150: heading %.1f°, moved %.1f m across, yaw rate after %.3f rad/s\n",
                    carTemplate.c_str(), heading, sideways, yaw);
        EXPECT_LT(std::fabs(yaw), 0.05f) << "the turn has died away";
        EXPECT_GT(heading, 0.5f) << "the correction did turn it";
        EXPECT_LT(heading, 15.0f) << "a short correction, not a swerve";
    }
}

}  // namespace
