/*
 * A rider is walked along paths of known leg lengths and its place, anchor waypoint and fraction
 * of the leg are compared with values worked out by hand. The helper positions the rider and sets
 * its speed before attaching it to the path, because attaching picks the starting waypoint from
 * the position. Most checks then call the ride method directly with a chosen time, so no engine
 * frame is involved; the last one goes through the engine instead. The cases cover overshoot
 * across legs, open ends, turning round, zero speed, zero-length legs and attaching.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DemoPaths.h"
#include "platform/app/HeadlessRunner.h"
#include "splines/demos/WaypointRider.h"

using platform::Vector3;

namespace {

class WaypointRiderTest : public ::testing::Test {
protected:
    // A rider standing at `position` with `speed`, attached to `former` as its start would.
    WaypointRider* MakeRider(SplineFormer* former, Vector3 position, float speed) {
        platform::GameObject* object = platform::GameObject::Create("Rider");
        // The place must be set before SetSplineFormer, which derives the anchor waypoint and the
        // fraction from it.
        object->transform()->SetPosition(position);
        auto* rider = object->AddComponent<WaypointRider>();
        rider->_speed = speed;
        rider->SetSplineFormer(former);
        return rider;
    }

    static Vector3 At(const WaypointRider* rider) { return rider->transform()->position(); }
    // Returns -1 for no waypoint, which cannot be mistaken for waypoint 0.
    static int Number(const Waypoint* waypoint) { return waypoint ? waypoint->Number : -1; }

    // Declared in the fixture so that an engine exists before a test creates objects, even in
    // tests that never step it.
    platform::HeadlessRunner runner_;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Legs are one unit long, so speed times seconds is the number of legs travelled and a fraction of
// a leg equals a distance.
const std::vector<Vector3> kStraight{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
// Ten legs exactly one unit long round a 4 × 1 rectangle.
const std::vector<Vector3> kRing{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0},
                                 {4, 0, 1}, {3, 0, 1}, {2, 0, 1}, {1, 0, 1}, {0, 0, 1}};

// The rider makes `frames` separate rides of `frameSeconds` each, so a case can tell one long
// frame from several short ones.
struct LegCase {
    const char* name;
    bool closed;
    float speed;
    float frameSeconds;
    int frames;
    Vector3 expected;
};
void PrintTo(const LegCase& c, std::ostream* os) { *os << c.name; }


class RiderLegs : public WaypointRiderTest, public ::testing::WithParamInterface<LegCase> {};

// From waypoint 1 of the ring, or of a straight open path of four legs.
TEST_P(RiderLegs, WalkLegByLegCarryingTheOvershoot) {
    const LegCase c = GetParam();
    const std::vector<Vector3>& points = c.closed ? kRing : kStraight;
    SplineFormer* former = MakePath(points, c.closed);
    WaypointRider* rider = MakeRider(former, points[1], c.speed);
    for (int i = 0; i < c.frames; ++i) rider->Ride(c.frameSeconds);
    ExpectNear(At(rider), c.expected);
}

// The long frame goes from 1 to 4.5 legs: waypoint 4 and half of the leg to (4, 0, 1). Ten frames
// of 1.25 make 12.5 legs, a lap and 2.5 more, ending at 3.5. Backwards, 1 - 2.5 = -1.5 wraps to
// 8.5, midway between (1, 0, 1) and (0, 0, 1). On the open path four frames reach 3.8; the fifth
// would reach 4.5, so it is not applied.
INSTANTIATE_TEST_SUITE_P(
    Table, RiderLegs,
    ::testing::Values(LegCase{"FifthOfALegAFrame", true, 2.0f, 0.1f, 1, {1.2f, 0, 0}},
                      LegCase{"FiveFramesReachTheNextWaypoint", true, 2.0f, 0.1f, 5, {2, 0, 0}},
                      LegCase{"SixFramesAreOnTheNextLeg", true, 2.0f, 0.1f, 6, {2.2f, 0, 0}},
                      LegCase{"OneLongFrameCrossesSeveralLegs", true, 3.5f, 1.0f, 1, {4, 0, 0.5f}},
                      LegCase{"TheRingNeverEnds", true, 1.0f, 1.25f, 10, {3.5f, 0, 0}},
                      LegCase{"BackwardsWrapsPastTheFirstWaypoint", true, -2.5f, 1.0f, 1, {0.5f, 0, 1}},
                      LegCase{"OpenPathMidway", false, 1.0f, 0.7f, 3, {3.1f, 0, 0}},
                      // Stopped: the last placement, short of the end by less than a frame's travel.
                      LegCase{"OpenPathStopsShortOfTheLastWaypoint", false, 1.0f, 0.7f, 5, {3.8f, 0, 0}},
                      LegCase{"OpenPathBackwardsStopsShortOfTheFirst", false, -1.0f, 0.7f, 2, {0.3f, 0, 0}},
                      // A stall: a frame walks at most one lap (a million legs here, a hang once).
                      LegCase{"AStallOfAHundredThousandLapsEndsWhereTheLapsDo", true, 1000.0f, 1000.0f, 1, {1, 0, 0}},
                      LegCase{"AFrameWithoutEndLeavesTheRiderWhereItWas", true, 1000.0f, 1e36f, 1, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaypointRiderTest, StopsShortOfAnOpenEndWhereThePreviousFrameLeftIt) {
    SplineFormer* former = MakePath(kStraight, false);
    WaypointRider* rider = MakeRider(former, kStraight[3], 1.0f);
    rider->Ride(0.6f);
    ExpectNear(At(rider), {3.6f, 0, 0});
    rider->Ride(0.6f);  // would carry it to 4.2: it stops and is not moved
    ExpectNear(At(rider), {3.6f, 0, 0});
    // The anchor moves on to the last waypoint although the rider still stands at 3.6, so after a
    // stop the two no longer agree.
    EXPECT_EQ(Number(rider->CurrentWaypoint()), 4);
    EXPECT_EQ(rider->NextWaypoint(), nullptr);
    rider->Ride(0.6f);
    ExpectNear(At(rider), {3.6f, 0, 0});
}

// A turn swaps the ends of the leg: the waypoint ahead becomes the anchor, and the fraction
// becomes one minus the old one.
struct ReversalCase {
    const char* name;
    bool closed;
    int startWaypoint;
    float riddenSeconds;  // at speed 1 before the turn
    int anchorAfterTurn;
    float partAfterTurn;
};
void PrintTo(const ReversalCase& c, std::ostream* os) { *os << c.name; }


class RiderReversal : public WaypointRiderTest, public ::testing::WithParamInterface<ReversalCase> {};

// A rider that turns round stays where it is; only the leg's direction changes.
TEST_P(RiderReversal, KeepsItsPlace) {
    const ReversalCase c = GetParam();
    const std::vector<Vector3>& points = c.closed ? kRing : kStraight;
    SplineFormer* former = MakePath(points, c.closed);
    WaypointRider* rider = MakeRider(former, points[static_cast<size_t>(c.startWaypoint)], 1.0f);
    rider->Ride(c.riddenSeconds);
    const Vector3 before = At(rider);
    rider->SetSpeed(-1.0f);
    // A ride of zero seconds applies the turn without travel, so the anchor and fraction can be
    // read at the old place.
    rider->Ride(0.0f);
    EXPECT_EQ(Number(rider->CurrentWaypoint()), c.anchorAfterTurn);
    EXPECT_NEAR(rider->PartToNextNode(), c.partAfterTurn, 1e-4f);
    ExpectNear(At(rider), before);
    rider->Ride(0.1f);
    // It now rides back towards where it came from.
    EXPECT_LT((At(rider) - points[static_cast<size_t>(c.startWaypoint)]).magnitude(),
              (before - points[static_cast<size_t>(c.startWaypoint)]).magnitude() + 1e-6f);
}

// In the first case the rider is 0.3 along the leg from 2 to 3; turned round it is anchored at 3
// and has 0.7 of the way to 2 behind it. Exactly on waypoint 3 the fraction must be 0, not 1.
INSTANTIATE_TEST_SUITE_P(Table, RiderReversal,
                         ::testing::Values(ReversalCase{"MidLeg", true, 2, 0.3f, 3, 0.7f},
                                           ReversalCase{"OnAWaypoint", true, 2, 1.0f, 3, 0.0f},
                                           ReversalCase{"MidLegOnAnOpenPath", false, 1, 0.3f, 2, 0.7f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaypointRiderTest, SpeedZeroAfterRidingForwardsLeavesTheRiderWhereItIs) {
    SplineFormer* former = MakePath(kRing, true);
    WaypointRider* rider = MakeRider(former, kRing[0], 1.0f);
    rider->Ride(0.45f);
    const Vector3 before = At(rider);
    rider->SetSpeed(0.0f);
    // Several frames, so that a change made anew in each frame at speed zero would add up and
    // show.
    for (int i = 0; i < 5; ++i) rider->Ride(0.1f);
    ExpectNear(At(rider), before);
}

TEST_F(WaypointRiderTest, StoppedAtTheLastWaypointSetsOffBackwardsFromTheOneBefore) {
    SplineFormer* former = MakePath(kStraight, false);
    WaypointRider* rider = MakeRider(former, kStraight[3], 1.0f);
    rider->Ride(0.6f);
    rider->Ride(0.6f);  // stopped at waypoint 4
    rider->SetSpeed(-1.0f);
    rider->Ride(0.0f);
    // Unlike a turn in mid-leg, this one does move the rider. It stood at 3.6 with its anchor at
    // waypoint 4; setting off backwards anchors it at waypoint 3 with fraction 0 and places it
    // there.
    EXPECT_EQ(Number(rider->CurrentWaypoint()), 3);
    EXPECT_EQ(Number(rider->NextWaypoint()), 2);
    EXPECT_FLOAT_EQ(rider->PartToNextNode(), 0.0f);
    ExpectNear(At(rider), kStraight[3]);
}

TEST_F(WaypointRiderTest, StoppedAtTheFirstWaypointSetsOffForwardsFromIt) {
    SplineFormer* former = MakePath(kStraight, false);
    WaypointRider* rider = MakeRider(former, kStraight[1], -1.0f);
    rider->Ride(0.6f);
    // The first ride goes from 1 to 0.4; this one would reach -0.2, so the rider stays at 0.4
    // while its anchor becomes waypoint 0.
    rider->Ride(0.6f);  // stopped at waypoint 0
    EXPECT_EQ(Number(rider->CurrentWaypoint()), 0);
    rider->SetSpeed(1.0f);
    rider->Ride(0.25f);
    EXPECT_EQ(Number(rider->CurrentWaypoint()), 0);
    // Counted from waypoint 0, not from the 0.4 where it stood, which would give 0.65.
    ExpectNear(At(rider), {0.25f, 0, 0});
}

// On the first waypoint of an open path, with nowhere to go backwards, a turn to a positive
// speed must not throw the rider one leg ahead (flipping its fraction 0 to 1 would).
TEST_F(WaypointRiderTest, TurningOnTheFirstWaypointOfAnOpenPathKeepsItThere) {
    SplineFormer* former = MakePath(kStraight, false);
    WaypointRider* rider = MakeRider(former, kStraight[0], -1.0f);
    rider->Ride(0.1f);  // nothing behind waypoint 0: it stays
    ExpectNear(At(rider), kStraight[0]);
    rider->SetSpeed(1.0f);
    rider->Ride(0.1f);
    EXPECT_EQ(Number(rider->CurrentWaypoint()), 0);
    EXPECT_NEAR(rider->PartToNextNode(), 0.1f, 1e-5f);
    ExpectNear(At(rider), {0.1f, 0, 0});
}

TEST_F(WaypointRiderTest, FirstFrameDoesNotMoveARiderStartingPartwayBack) {
    SplineFormer* former = MakePath(kStraight, false);
    // Waypoint 1 is nearest and the foot lies 0.3 past it. The sideways 0.2 is dropped when the
    // first ride places the rider on the path, at 1.3 + 0.1 = 1.4.
    WaypointRider* rider = MakeRider(former, {1.3f, 0, 0.2f}, 1.0f);
    EXPECT_EQ(Number(rider->CurrentWaypoint()), 1);
    EXPECT_NEAR(rider->PartToNextNode(), 0.3f, 1e-5f);
    rider->Ride(0.1f);
    ExpectNear(At(rider), {1.4f, 0, 0});
}

TEST_F(WaypointRiderTest, RiderProjectingBehindItsNearestWaypointStartsFromIt) {
    SplineFormer* former = MakePath(kStraight, false);
    // Waypoint 1 is nearest, but the foot at 0.9 lies before it. The fraction starts at 0 instead
    // of -0.1, so even a ride of zero seconds puts the rider on the waypoint.
    WaypointRider* rider = MakeRider(former, {0.9f, 0, 0.3f}, 1.0f);
    EXPECT_EQ(Number(rider->CurrentWaypoint()), 1);
    EXPECT_FLOAT_EQ(rider->PartToNextNode(), 0.0f);
    rider->Ride(0.0f);
    ExpectNear(At(rider), kStraight[1]);
}

TEST_F(WaypointRiderTest, DetachedWithoutAUsablePath) {
    SplineFormer* former = MakePath(kStraight, false);
    // Switched off before attaching, so the rider finds no waypoint, and riding must then leave
    // its position untouched.
    former->WaypointsModule->Enabled = false;
    WaypointRider* rider = MakeRider(former, {0.5f, 0, 0}, 1.0f);
    EXPECT_EQ(rider->CurrentWaypoint(), nullptr);
    rider->Ride(1.0f);
    ExpectNear(At(rider), {0.5f, 0, 0});
}

TEST_F(WaypointRiderTest, AssigningTheSameFormerDoesNotReattach) {
    SplineFormer* former = MakePath(kStraight, false);
    WaypointRider* rider = MakeRider(former, kStraight[1], 1.0f);
    // Takes the rider from 1 to 2.5, that is waypoint 2 and half a leg. Assigning the same former
    // again must keep this progress.
    rider->Ride(1.5f);
    EXPECT_EQ(Number(rider->CurrentWaypoint()), 2);
    rider->SetSplineFormer(former);
    EXPECT_EQ(Number(rider->CurrentWaypoint()), 2);
    EXPECT_NEAR(rider->PartToNextNode(), 0.5f, 1e-5f);
}

// Two waypoints on one spot (1 and 2) make a leg of length zero: riding over it takes no time,
// and nothing divides by its length.
const std::vector<Vector3> kDoubledPoint{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {0, 0, 1}};

struct EmptyLegCase {
    const char* name;
    bool closed;
    Vector3 start;
    float speed;
    float seconds;
    Vector3 expected;
};
void PrintTo(const EmptyLegCase& c, std::ostream* os) { *os << c.name; }


class RiderEmptyLegs : public WaypointRiderTest, public ::testing::WithParamInterface<EmptyLegCase> {};

TEST_P(RiderEmptyLegs, AreRiddenOverAtOnce) {
    const EmptyLegCase c = GetParam();
    SplineFormer* former = MakePath(kDoubledPoint, c.closed);
    WaypointRider* rider = MakeRider(former, c.start, c.speed);
    rider->Ride(c.seconds);
    ExpectNear(At(rider), c.expected);
}

// Waypoints 1 and 2 share x = 1, so 0.5 + 1 gives 1.5 as if the empty leg were not there. In the
// backward case the start is as near to waypoint 3 as to 4 and the rider sets off from 3, at (2,
// 0, 0): one unit back to x = 1, then half a unit more to 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, RiderEmptyLegs,
    ::testing::Values(EmptyLegCase{"ForwardsAcross", true, {0.5f, 0, 0}, 1.0f, 1.0f, {1.5f, 0, 0}},
                      EmptyLegCase{"ForwardsUpToIt", true, {0.5f, 0, 0}, 1.0f, 0.5f, {1, 0, 0}},
                      EmptyLegCase{"BackwardsAcross", true, {2, 0, 0.5f}, -1.0f, 1.5f, {0.5f, 0, 0}},
                      EmptyLegCase{"OnAnOpenPath", false, {0.5f, 0, 0}, 1.0f, 2.0f, {2, 0, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaypointRiderTest, RidingOnFromAnEmptyLegNeitherHangsNorLosesItsPlace) {
    SplineFormer* former = MakePath(kDoubledPoint, true);
    WaypointRider* rider = MakeRider(former, {2, 0, 0.5f}, -1.0f);
    rider->Ride(1.1f);  // past waypoint 2 by a tenth: the zero leg 2 -> 1 comes next
    ExpectNear(At(rider), {0.9f, 0, 0});
    // A pause at speed zero just past the empty leg must not send the rider back over it or change
    // its place.
    rider->SetSpeed(0.0f);
    rider->Ride(0.5f);
    ExpectNear(At(rider), {0.9f, 0, 0});
    rider->SetSpeed(-1.0f);
    // Three rides of 0.3 cover the remaining 0.9 to the origin. The anchor is still waypoint 1,
    // the start of that leg in the riding direction.
    for (int i = 0; i < 3; ++i) rider->Ride(0.3f);
    ExpectNear(At(rider), {0, 0, 0});
    EXPECT_EQ(Number(rider->CurrentWaypoint()), 1);
}

TEST_F(WaypointRiderTest, ARingOfOneSpotHoldsTheRiderStill) {
    // The lap has length zero, so no leg uses up travel and the one unit asked for (2 × 0.5) can
    // never be spent.
    SplineFormer* former = MakePath({{3, 0, 3}, {3, 0, 3}, {3, 0, 3}}, true);
    WaypointRider* rider = MakeRider(former, {3, 0, 3}, 2.0f);
    rider->Ride(0.5f);  // must return, not spin round the ring forever
    ExpectNear(At(rider), {3, 0, 3});
}

TEST_F(WaypointRiderTest, RidesThroughFramesOfTheEngine) {
    SplineFormer* former = MakePath(kRing, true);
    platform::GameObject* object = platform::GameObject::Create("Rider");
    auto* rider = object->AddComponent<WaypointRider>();
    // The path is given through the field, so here the rider attaches itself when the engine
    // starts it rather than through SetSplineFormer.
    rider->_splineFormer = former;
    rider->_speed = 2.5f;
    runner_.SetFrameSeconds(0.1f);
    // Six quarters make 1.5 legs from waypoint 0. If the first frame only started the rider, it
    // would be at 1.25.
    runner_.Step(6);  // the first frame starts the rider and rides too: a quarter leg a frame
    EXPECT_EQ(Number(rider->CurrentWaypoint()), 1);
    ExpectNear(At(rider), {1.5f, 0, 0});
}

}  // namespace
