#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/race/BikeBalance.h"
#include "platform/math/Quaternion.h"
#include "tests/race_vehicle/HandlingRig.h"
#include "tests/race_vehicle/TestTrack.h"

using namespace platform;

namespace {

// Each bike template ridden on the test track with the real physics: it must stay on its wheels
// through everything a player does with it, and lean into its turns as a rider would.

constexpr float kFallen = 45.0f;
/// A town speed in the controller's units (about 40 km/h).
constexpr float kModerate = 30.0f;

/// The lean from upright, degrees, positive with the top to the right of the heading; measured
/// from the pose here rather than asked of the assist.
float RollDegrees(const Transform& pose) {
    const Vector3 up = pose.up();
    Vector3 forward = pose.forward();
    forward.y = 0.0f;
    forward = forward.normalized();
    const Vector3 right = Vector3::Cross(Vector3::up(), forward);
    return std::atan2(Vector3::Dot(up, right), up.y) * 57.29578f;
}

/// Heading about the vertical, degrees, growing as the bike turns to its right.
float HeadingDegrees(const Transform& pose) {
    const Vector3 f = pose.forward();
    return std::atan2(f.x, f.z) * 57.29578f;
}

struct Ride {
    TestTrack track;
    float worstRoll = 0.0f;

    bool Start(const std::string& bike, Vector3 at, float yaw) {
        if (!track.Load(bike)) return false;
        track.Place(track.player, at, Quaternion::Euler(0.0f, yaw, 0.0f));
        track.runner.RunFor(1.5f);  // on its springs, past the gearbox's start lock-out
        return track.player->wheels.size() == 2;
    }
    float Roll() const { return RollDegrees(*track.player->transform()); }
    /// One step; the worst lean of the ride so far is kept.
    void Step() {
        track.runner.Step();
        worstRoll = std::max(worstRoll, std::fabs(Roll()));
    }
    /// Throttle held toward `speed` (the controller's units) with the steering at `steer`.
    void Hold(float speed, float steer, float seconds) {
        track.player->demands.steerAmount = steer;
        for (int i = 0; i < static_cast<int>(seconds / TestTrack::kStep); ++i) {
            track.player->demands.accelFwd = track.player->speed < speed ? 1.0f : 0.0f;
            Step();
        }
    }
};

class BikeRide : public ::testing::TestWithParam<std::string> {};

/// How fast (m/s, downward) a vehicle falls after `seconds` dropped from 12 m above the track.
float FallSpeedAfter(const std::string& vehicle, float seconds) {
    TestTrack track;
    if (!track.Load(vehicle)) return -1.0f;
    track.runner.RunFor(1.5f);
    track.Place(track.player, Vector3(0.0f, 12.0f, 0.0f), Quaternion::identity());
    track.runner.RunFor(seconds);
    return -track.Body(track.player).velocity().y;
}

// The controller pushes a vehicle down for each wheel in the air; a bike's push is sized so that
// it comes down from a jump as a car does (the car's push dropped a bike short of the landings).
TEST_P(BikeRide, FallsOffAJumpAsFastAsACar) {
    const float car = FallSpeedAfter("templates/cars/car0.json", 0.4f);
    const float bike = FallSpeedAfter(GetParam(), 0.4f);
    ASSERT_GT(car, 0.4f * 9.81f) << "the car falls at least as fast as gravity alone pulls";
    EXPECT_NEAR(bike, car, 0.1f * car);
}

TEST_P(BikeRide, StandsUprightWhileParked) {
    Ride ride;
    ASSERT_TRUE(ride.Start(GetParam(), Vector3(0.0f, 1.0f, 0.0f), 0.0f));
    const Vector3 parked = ride.track.Position(ride.track.player);
    for (int i = 0; i < 150; ++i) ride.Step();
    EXPECT_LT(ride.worstRoll, 2.0f);
    EXPECT_LT((ride.track.Position(ride.track.player) - parked).magnitude(), 0.05f) << "no creeping";
    EXPECT_EQ(ride.track.player->wheels[0].collider->isGrounded() && ride.track.player->wheels[1].collider->isGrounded(), true);
}

TEST_P(BikeRide, FlatOutToItsTopSpeedAndBrakedToAStopItStaysUpright) {
    Ride ride;
    ASSERT_TRUE(ride.Start(GetParam(), Vector3(0.0f, 1.0f, -1600.0f), 0.0f));
    const float limit = ride.track.player->carSetting.LimitForwardSpeed;
    float best = 0.0f;
    ride.track.player->demands.accelFwd = 1.0f;
    // Down the runway, leaving room to stop before the far wall.
    while (ride.track.Position(ride.track.player).z < -250.0f && ride.track.runner.engine().clock().time < 80.0) {
        ride.Step();
        best = std::max(best, ride.track.player->speed);
    }
    EXPECT_GT(best, 0.9f * limit) << "top speed";
    EXPECT_LT(ride.worstRoll, 5.0f) << "a straight line is ridden upright";
    EXPECT_LT(std::fabs(ride.track.Position(ride.track.player).x), 6.0f) << "and straight";

    ride.track.player->demands.accelFwd = 0.0f;
    ride.track.player->demands.accelBack = -1.0f;
    const double braking = ride.track.runner.engine().clock().time;
    while (ride.track.player->speed > 1.0f && ride.track.runner.engine().clock().time - braking < 15.0) ride.Step();
    EXPECT_LT(ride.track.player->speed, 1.0f) << "stops";
    EXPECT_LT(ride.worstRoll, kFallen);
    EXPECT_GT(ride.track.player->transform()->up().y, 0.97f) << "stands upright once stopped";
}

struct Turn {
    const char* name;
    float steer;  // full lock: -1 left, 1 right
};

class BikeTurn : public ::testing::TestWithParam<std::tuple<std::string, Turn>> {};

TEST_P(BikeTurn, AFullLockTurnAtModerateSpeedLeansIntoTheTurnAndStaysUp) {
    const auto& [bike, turn] = GetParam();
    Ride ride;
    // Started to the side the turn leads away from, so the circle stays on the open ground.
    ASSERT_TRUE(ride.Start(bike, Vector3(-30.0f * turn.steer, 1.0f, -40.0f), 0.0f));
    ride.Hold(kModerate, 0.0f, 4.0f);
    ASSERT_GT(ride.track.player->speed, kModerate - 5.0f);
    const float headingBefore = HeadingDegrees(*ride.track.player->transform());
    float deepest = 0.0f;  // the lean furthest toward the turn's side
    float wrongWay = 0.0f;  // the lean furthest toward the other side, after the turn-in
    ride.track.player->demands.steerAmount = turn.steer;
    for (int i = 0; i < 125; ++i) {
        ride.track.player->demands.accelFwd = ride.track.player->speed < kModerate ? 1.0f : 0.0f;
        ride.Step();
        const float toward = ride.Roll() * turn.steer;
        deepest = std::max(deepest, toward);
        if (i > 25) wrongWay = std::max(wrongWay, -toward);
    }
    float turned = HeadingDegrees(*ride.track.player->transform()) - headingBefore;
    while (turned > 180.0f) turned -= 360.0f;
    while (turned < -180.0f) turned += 360.0f;
    EXPECT_GT(turned * turn.steer, 60.0f) << "turned the way it was steered";
    EXPECT_GT(deepest, 10.0f) << "leans into the turn";
    EXPECT_LT(wrongWay, 2.0f) << "never leans out of it";
    EXPECT_LT(ride.worstRoll, kFallen);
    EXPECT_GT(ride.track.player->speed, kModerate / 2.0f) << "still riding";

    // Straightened up, it rides upright again.
    ride.Hold(kModerate, 0.0f, 1.5f);
    EXPECT_LT(std::fabs(ride.Roll()), 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Bikes, BikeRide, testing::ValuesIn(BikeTemplates()));
INSTANTIATE_TEST_SUITE_P(Bikes, BikeTurn,
                         testing::Combine(testing::ValuesIn(BikeTemplates()),
                                          testing::Values(Turn{"left", -1.0f}, Turn{"right", 1.0f})));

struct LeanCase {
    float lateralAcceleration;  // m/s², toward the right
    float expected;             // degrees, 40 at most either way
};

class BikeLeanRule : public ::testing::TestWithParam<LeanCase> {};

TEST_P(BikeLeanRule, LeansAsFarAsGravityBalancesTheTurn) {
    EXPECT_NEAR(BikeBalance::BalancedLean(GetParam().lateralAcceleration, 40.0f), GetParam().expected, 0.05f);
}

// tan(lean) = a / g.
INSTANTIATE_TEST_SUITE_P(Cases, BikeLeanRule,
                         testing::Values(LeanCase{0.0f, 0.0f}, LeanCase{9.81f, 40.0f}, LeanCase{-9.81f, -40.0f},
                                         LeanCase{3.0f, 17.0f}, LeanCase{-3.0f, -17.0f}, LeanCase{8.0f, 39.2f}));

struct PullCase {
    float steered;   // m/s², the turn the front wheel asks
    float turning;   // m/s², the turn the bike makes
    float expected;  // m/s², what the lean is set for
};

class BikePullRule : public ::testing::TestWithParam<PullCase> {};

TEST_P(BikePullRule, LeansForTheTurnBothTheSteeringAndTheBikeAgreeOn) {
    EXPECT_FLOAT_EQ(BikeBalance::AgreedPull(GetParam().steered, GetParam().turning), GetParam().expected);
}

// Steered ahead of the turn (turn-in), the turn ahead of the steering (a sliding back wheel), and
// the two opposed (a slide the wrong way, or straightening up).
INSTANTIATE_TEST_SUITE_P(Cases, BikePullRule,
                         testing::Values(PullCase{6.0f, 2.0f, 2.0f}, PullCase{2.0f, 6.0f, 2.0f}, PullCase{-6.0f, -2.0f, -2.0f},
                                         PullCase{-2.0f, -6.0f, -2.0f}, PullCase{3.0f, -3.0f, 0.0f}, PullCase{-1.0f, 4.0f, 0.0f},
                                         PullCase{0.0f, 5.0f, 0.0f}, PullCase{5.0f, 0.0f, 0.0f}));

struct LockCase {
    float speed;  // m/s
    float expected;  // degrees
};

class BikeLockRule : public ::testing::TestWithParam<LockCase> {};

TEST_P(BikeLockRule, SteersNoTighterThanTheDeepestLeanBalances) {
    const float lock = BikeBalance::SteerLimit(GetParam().speed, 1.5f, 40.0f);
    EXPECT_NEAR(lock, GetParam().expected, 0.05f);
    // At that lock the turn needs exactly the deepest lean.
    const float v = GetParam().speed;
    const float pull = v * v * std::tan(lock * 0.017453293f) / 1.5f;
    if (v > 0.0f) {
        EXPECT_NEAR(BikeBalance::BalancedLean(pull, 90.0f), 40.0f, 0.05f);
    }
}

// tan(lock) = g · tan(40°) · wheelbase / v²; standing still the wheel turns freely.
INSTANTIATE_TEST_SUITE_P(Cases, BikeLockRule,
                         testing::Values(LockCase{0.0f, 90.0f}, LockCase{5.0f, 26.3f}, LockCase{10.0f, 7.0f},
                                         LockCase{30.0f, 0.79f}));

}  // namespace
