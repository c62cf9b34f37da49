#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/physics/Collider.h"
#include "platform/physics/WheelHit.h"
#include "tests/race_vehicle/HandlingRig.h"

using namespace platform;

namespace {

// A wall like the test track's (3 m above the ground, 1 m below it, 2 m thick), put across the
// car's path once it is up to speed, turned so the car meets it at the case's angle (90° is
// head-on). The throttle stays down the whole time, as a player pushing into the wall would hold
// it.
struct WallCase {
    float speed;
    float angle;
};

struct WallRun {
    bool reached = false;      // the car got up to the case's speed
    float rise = 0.0f;         // highest the chassis got above where it drove, metres
    float lowestWheel = 0.0f;  // after 3 s, above the ground
    float tilt = 0.0f;         // after 3 s, degrees from upright
    int wheelStepsOnWall = 0;  // wheel-steps whose ground was the wall
    float side = 0.0f;         // after 3 s, the car's distance in front of the wall's face
    float approach = 0.0f;     // speed toward the wall just before the hit, m/s
    float rebound = 0.0f;      // fastest it moved away from the wall within 0.3 s of the hit, m/s
};

float TopSpeedOnCard(const std::string& carTemplate) {
    for (const CatalogueVehicle& car : ShippedCatalogue().Of(VehicleKind::Car)) {
        if (car.templatePath == carTemplate) return car.card.topSpeed;
    }
    return 0.0f;
}

/// A speed of the tables, or just under the car's top speed where that is lower: the card states
/// the top speed the test track measures (within a tenth), and the last few km/h take longest.
float CappedSpeed(const std::string& carTemplate, float asked) { return std::min(asked, 0.9f * TopSpeedOnCard(carTemplate)); }

WallRun HitWall(const std::string& carTemplate, WallCase c) {
    HandlingRig rig;
    const std::string wall = rig.AddBox("Wall", Vector3(0.0f, -100.0f, 0.0f), Vector3(80.0f, 4.0f, 2.0f));
    EXPECT_TRUE(rig.Load(carTemplate)) << carTemplate;
    WallRun run;
    if (!rig.car) return run;
    if (!rig.AccelerateTo(c.speed, 40.0f)) {
        ADD_FAILURE() << carTemplate << " reached " << rig.car->speed << " of the " << c.speed << " asked in 40 s (its card states "
                      << TopSpeedOnCard(carTemplate) << "): the table asks more than this car can give";
        return run;
    }
    run.reached = true;
    // The wall's near face 12 m ahead, its normal turned (90° − angle) from the car's heading.
    const Quaternion turn = Quaternion::Euler(Vector3(0.0f, 90.0f - c.angle, 0.0f));
    const Vector3 face = rig.Pose().position() + Vector3(0.0f, 0.0f, 12.0f);
    const Vector3 centre = face + turn * Vector3(0.0f, 0.0f, 1.0f);
    GameObject::Find(wall)->transform()->SetPositionAndRotation(Vector3(centre.x, 1.0f, centre.z), turn);
    const Vector3 normal = turn * Vector3(0.0f, 0.0f, -1.0f);
    const float driveHeight = rig.Pose().position().y;
    const double placed = rig.Now();
    double hit = -1.0;
    while (rig.Now() < placed + 3.0) {
        const float before = -Vector3::Dot(rig.Body().velocity(), normal);
        rig.runner.Step();
        const float toward = -Vector3::Dot(rig.Body().velocity(), normal);
        // The hit: the step that takes more than 2 m/s off the speed toward the wall.
        if (hit < 0.0 && before - toward > 2.0f) {
            hit = rig.Now();
            run.approach = before;
        }
        if (hit >= 0.0 && rig.Now() < hit + 0.3) run.rebound = std::max(run.rebound, -toward);
        run.rise = std::max(run.rise, rig.Pose().position().y - driveHeight);
        for (const WheelComponent& w : rig.car->wheels) {
            WheelHit ground;
            if (w.collider->GetGroundHit(ground) && ground.collider && ground.collider->gameObject()->name == wall) {
                ++run.wheelStepsOnWall;
            }
        }
    }
    run.lowestWheel = rig.LowestWheel();
    run.side = Vector3::Dot(rig.Pose().position() - face, normal);
    run.tilt = rig.TiltDegrees();
    return run;
}

class WallHit : public ::testing::TestWithParam<std::string> {};

TEST_P(WallHit, CarGlancesOffOrStopsAndStaysOnItsWheels) {
    for (float asked : {50.0f, 100.0f, 150.0f, 200.0f}) {
        const float speed = CappedSpeed(GetParam(), asked);
        for (float angle : {15.0f, 45.0f, 90.0f}) {
            const WallRun run = HitWall(GetParam(), {speed, angle});
            SCOPED_TRACE("speed " + std::to_string(speed) + ", angle " + std::to_string(angle));
            if (!run.reached) continue;
            std::printf("wall %5.0f %4.0f°: rise %.2f m, lowest wheel %.2f m, tilt %.1f°, wheel steps on wall %d, "
                        "in front %.1f m, approach %.1f rebound %.1f m/s\n",
                        speed, angle, run.rise, run.lowestWheel, run.tilt, run.wheelStepsOnWall, run.side, run.approach, run.rebound);
            EXPECT_EQ(run.wheelStepsOnWall, 0) << "a wall is never ground for a wheel";
            EXPECT_LT(run.rise, 0.5f);
            EXPECT_LT(std::fabs(run.lowestWheel), 0.3f) << "its wheels on the ground";
            EXPECT_GT(run.approach, 0.0f) << "it met the wall";
            EXPECT_LT(run.rebound, 0.3f * run.approach + 1.0f) << "no bounce off the wall";
            EXPECT_GT(run.side, 0.0f) << "still in front of the wall";
            EXPECT_LT(run.tilt, 30.0f) << "on its wheels";
        }
    }
}

// A post lower than the car's body but higher than its axles, clipped by a front corner at
// speed: the car is knocked aside, it is not thrown over it.
TEST_P(WallHit, ClippingAPostDoesNotTripTheCar) {
    for (float asked : {60.0f, 100.0f, 150.0f}) {
        const float speed = CappedSpeed(GetParam(), asked);
        SCOPED_TRACE("speed " + std::to_string(speed));
        HandlingRig rig;
        const std::string post = rig.AddBox("Post", Vector3(0.0f, -100.0f, 0.0f), Vector3(0.4f, 0.8f, 0.4f));
        ASSERT_TRUE(rig.Load(GetParam()));
        ASSERT_TRUE(rig.AccelerateTo(speed, 30.0f)) << GetParam() << " reached " << rig.car->speed << " of the " << speed
                                                    << " asked in 30 s (its card states " << TopSpeedOnCard(GetParam()) << ")";
        // Right in the right front wheel's track.
        const Vector3 at = rig.Pose().position() + rig.Pose().right() * 0.95f + rig.Pose().forward() * 15.0f;
        GameObject::Find(post)->transform()->SetPosition(Vector3(at.x, 0.4f, at.z));
        float worstTilt = 0.0f;
        const double start = rig.Now();
        while (rig.Now() < start + 3.0) {
            rig.runner.Step();
            worstTilt = std::max(worstTilt, rig.TiltDegrees());
        }
        std::printf("post clipped at %.0f: worst tilt %.1f°\n", speed, worstTilt);
        EXPECT_LT(worstTilt, 5.0f) << "no corner thrown up over the post";
        EXPECT_EQ(rig.GroundedWheels(), 4);
    }
}

INSTANTIATE_TEST_SUITE_P(CarTemplates, WallHit, ::testing::ValuesIn(CarTemplates()));

}  // namespace
