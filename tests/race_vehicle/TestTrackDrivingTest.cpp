/*
 * Drives the player car with the real physics and checks what comes out: gear order, braking
 * distance, skid-mark quads, body dents and creep on a slope. Each fixture test loads its own
 * track and lets the car settle, then writes to the car's demands and steps the runner until a
 * condition holds or a time runs out. Demands keep their value between steps, so a test that goes
 * from driving to braking has to clear the throttle itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/race/Skidmarks.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/render/MeshFilter.h"
#include "tests/race_vehicle/SkidmarkQuads.h"
#include "tests/race_vehicle/TestTrack.h"

using namespace platform;

namespace {

// Headless drives of the template car on the test track with the real physics. Bounds are about
// half again the figures measured when the track was built, so they catch a car that stops
// driving, braking or gripping, not small tuning changes.

TEST(TestTrackScene, LoadsWithoutErrorsOrWarnings) {
    // Created before the track so that lines logged during loading are caught too.
    LogCapture log;
    TestTrack track;
    ASSERT_TRUE(track.Load());
    track.runner.Step(50);
    for (const LogLine& line : log.lines) {
        EXPECT_EQ(line.kind, LogKind::Info) << line.text;
        EXPECT_EQ(line.text.find("No skidmarks"), std::string::npos) << "the track carries a skid-mark manager";
    }
    EXPECT_EQ(track.player->wheels.size(), 4u);
    EXPECT_EQ(track.rival->wheels.size(), 4u);
}

struct TestTrackDrive : ::testing::Test {
    TestTrack track;
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use the car
        // pointers unchecked.
        ASSERT_TRUE(track.Load());
        track.runner.RunFor(1.5f);  // settle on the springs, past the gearbox's start lock-out
    }
};

TEST_F(TestTrackDrive, FullThrottleShiftsUpThroughTheGearsPastOneHundred) {
    std::vector<int> gears{track.player->gearbox.currentGear};
    track.player->demands.accelFwd = 1.0f;
    const double start = track.runner.engine().clock().time;
    const bool reached = track.runner.RunUntil(
        [&] {
            // The stop condition doubles as a recorder: it appends a gear only when it differs
            // from the last one. A run of 0, 1, 2, 3 passes the sorted check below, while 0, 1, 2,
            // 1 fails it.
            if (track.player->gearbox.currentGear != gears.back()) gears.push_back(track.player->gearbox.currentGear);
            return track.player->speed > 100.0f;
        },
        10.0f);
    ASSERT_TRUE(reached);
    // Measured 3.04 s.
    EXPECT_LT(track.runner.engine().clock().time - start, 4.5);
    EXPECT_TRUE(std::is_sorted(gears.begin(), gears.end())) << "only up-shifts under full throttle";
    EXPECT_GE(gears.back(), 3);
    EXPECT_GT(track.player->transform()->up().y, 0.99f) << "stays upright";
}

TEST_F(TestTrackDrive, FootBrakeStopsTheCar) {
    // AccelerateTo returns -1 on a timeout, which fails this check.
    ASSERT_GT(track.AccelerateTo(100.0f, 10.0f), 0.0f);
    const Vector3 braking = track.Position(track.player);
    track.player->demands.accelFwd = 0.0f;
    track.player->demands.accelBack = -1.0f;
    ASSERT_TRUE(track.runner.RunUntil([&] { return track.player->speed < 1.0f; }, 10.0f));
    // Measured 49.0 m from 37 m/s.
    EXPECT_LT((track.Position(track.player) - braking).magnitude(), 75.0f);
}

TEST_F(TestTrackDrive, HandBrakeTurnLeavesSkidMarks) {
    auto* skidmarks = track.runner.scene().FindObjectOfType<Skidmarks>();
    ASSERT_TRUE(skidmarks);
    // With no quads at the start, the later count belongs to this drive alone, including any laid
    // during the sprint.
    ASSERT_TRUE(DrawnQuads(*skidmarks->GetComponent<MeshFilter>()->sharedMesh).empty());
    ASSERT_GT(track.AccelerateTo(60.0f, 10.0f), 0.0f);
    track.player->demands.accelFwd = 0.0f;
    track.player->demands.brake = true;
    track.player->demands.steerAmount = 1.0f;
    track.runner.RunFor(1.5f);
    const size_t quads = DrawnQuads(*skidmarks->GetComponent<MeshFilter>()->sharedMesh).size();
    // Measured 249 quads.
    EXPECT_GT(quads, 50u);
}

TEST_F(TestTrackDrive, DrivingIntoTheWallDentsTheBody) {
    auto* body = GameObject::Find("Player")->transform()->Find("Body")->gameObject()->GetComponent<MeshFilter>();
    // A copy, because the comparison needs the vertices as they were before the impact.
    const std::vector<Vector3> before = body->sharedMesh->vertices();
    track.player->demands.accelFwd = 1.0f;
    ASSERT_TRUE(track.runner.RunUntil([&] { return track.Position(track.player).z > 230.0f; }, 15.0f));
    track.runner.RunFor(1.0f);
    const std::vector<Vector3>& after = body->sharedMesh->vertices();
    ASSERT_EQ(after.size(), before.size());
    float deepest = 0.0f;
    // Vertices are compared index by index, hence the size check first.
    for (size_t i = 0; i < after.size(); ++i) deepest = std::max(deepest, (after[i] - before[i]).magnitude());
    // Measured 0.47 m at the nose.
    EXPECT_GT(deepest, 0.1f);
}

TEST_F(TestTrackDrive, CarParkedOnTheRampWithTheBrakeOnHolds) {
    const Quaternion slope = Quaternion::Euler(Vector3(-10.0f, 0.0f, 0.0f));
    track.Place(track.player, Vector3(20.0f, 3.0f, 40.0f), slope);
    track.runner.RunFor(2.0f);
    track.player->demands.brake = true;
    track.runner.RunFor(1.0f);
    // Taken a second after the brake goes on, so that settling does not count as creep.
    const Vector3 parked = track.Position(track.player);
    track.runner.RunFor(10.0f);
    // Measured 0.03 mm.
    EXPECT_LT((track.Position(track.player) - parked).magnitude(), 0.01f);
    // On flat ground the car's origin rides 0.55 m up.
    EXPECT_GT(parked.y, 0.75f) << "rests on the ramp, not the ground";
}

}  // namespace
