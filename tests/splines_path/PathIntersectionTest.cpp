/*
 * Checks how a position is projected onto a chain of waypoints, and how passing back the previous
 * answer changes the next one. Most tests build a path directly from points and query it either
 * without history, using null and an empty pair, or with an earlier answer. An earlier answer
 * narrows the search to the neighbours of its closest waypoint and makes lap and wrong-way signals
 * possible. Answers point at the path's own waypoints, so they are compared by pointer. The final
 * test walks along generated splines and compares each answer with a separate projection.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "SplineFixture.h"

using platform::Vector3;

namespace {

// With `closed` set, the path gains a leg from the last point back to the first, so the points
// need not repeat the first one.
WaypointsModule PathOf(const std::vector<Vector3>& points, bool closed) {
    WaypointsModule module;
    module.Enabled = true;
    module.RebuildFromPoints(points, closed);
    return module;
}

// Ten waypoints 10 apart round a circle-ish ring: a regular decagon of radius 20.
std::vector<Vector3> Decagon() {
    std::vector<Vector3> points;
    for (int i = 0; i < 10; ++i) {
        // The angle step is a tenth of a full turn, so the tenth point stops one step short of the
        // first and leaves the closing leg to the path.
        const float angle = static_cast<float>(i) * 0.62831853f;
        points.push_back({20.0f * std::sin(angle), 0, 20.0f * std::cos(angle)});
    }
    return points;
}

// The path runs along x from 0, so distance along it equals x.
const std::vector<Vector3> kStraight{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};

}  // namespace

TEST(PathIntersection, PointBesideAStraightPathProjectsOntoTheSegment) {
    const WaypointsModule path = PathOf(kStraight, false);
    const PathIntersectionData data = path.GetPathIntersectionData({12, 0, 3}, nullptr, WaypointPair());
    EXPECT_EQ(data.ClosestWaypoint, path.Waypoints()[1]);
    EXPECT_EQ(data.Waypoints.Behind, path.Waypoints()[1]);
    EXPECT_EQ(data.Waypoints.InFront, path.Waypoints()[2]);
    // Projection is measured from the waypoint behind, not from the origin: 12 - 10 = 2. Adding it
    // to that waypoint gives ClosestPoint, and adding its length to the waypoint's distance of 10
    // gives PathDistance.
    EXPECT_EQ(data.Projection, Vector3(2, 0, 0));
    EXPECT_EQ(data.ClosestPoint, Vector3(12, 0, 0));
    EXPECT_FLOAT_EQ(data.PathDistance, 12.0f);
    EXPECT_FLOAT_EQ(data.DistanceToPath, 3.0f);
    // The vector leads from the queried point to the path, hence the negative z.
    EXPECT_EQ(data.VectorToPath, Vector3(0, 0, -3));
    // The direction is the whole leg, not a unit vector; callers that need a unit vector must
    // normalize it.
    EXPECT_EQ(data.PathDirection, Vector3(10, 0, 0));
    EXPECT_EQ(data.LoopIncrement, 0);
    EXPECT_FALSE(data.WrongWay);
    EXPECT_FLOAT_EQ(path.GetDistanceAtPoint({12, 0, 3}), 12.0f);
}

// The perpendicular foot would lie at x = -5, before the path begins, so the answer is held at the
// first waypoint and the distance does not go negative.
TEST(PathIntersection, PointBeforeTheStartStaysOnTheFirstWaypoint) {
    const WaypointsModule path = PathOf(kStraight, false);
    const PathIntersectionData data = path.GetPathIntersectionData({-5, 0, 2}, nullptr, WaypointPair());
    EXPECT_EQ(data.ClosestPoint, Vector3(0, 0, 0));
    EXPECT_EQ(data.Projection, Vector3(0, 0, 0));
    EXPECT_EQ(data.PathDistance, 0.0f);
    EXPECT_EQ(data.Waypoints.Behind, path.Waypoints()[0]);
    EXPECT_EQ(data.Waypoints.InFront, path.Waypoints()[1]);
    EXPECT_EQ(data.VectorToPath, Vector3(5, 0, -2));
}

// Past the end of an open path the last waypoint is the one behind and nothing is in front.
// Callers must expect a null InFront, and with it a zero direction.
TEST(PathIntersection, PointBeyondTheEndStaysOnTheLastWaypoint) {
    const WaypointsModule path = PathOf(kStraight, false);
    const PathIntersectionData data = path.GetPathIntersectionData({25, 0, 0}, nullptr, WaypointPair());
    EXPECT_EQ(data.ClosestWaypoint, path.Waypoints()[2]);
    EXPECT_EQ(data.Waypoints.Behind, path.Waypoints()[2]);
    EXPECT_EQ(data.Waypoints.InFront, nullptr);
    EXPECT_EQ(data.PathDirection, Vector3(0, 0, 0));
    EXPECT_EQ(data.ClosestPoint, Vector3(20, 0, 0));
    EXPECT_FLOAT_EQ(data.PathDistance, 20.0f);
    EXPECT_FLOAT_EQ(data.DistanceToPath, 5.0f);
}

// The foot on the first leg would be at x = 12, past its end, and on the second at z = -2, before
// its start. Neither counts, so the corner itself is the answer, and it is reported as the start
// of the second leg.
TEST(PathIntersection, PointOutsideACornerIsPlacedOnTheCorner) {
    const WaypointsModule path = PathOf({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, false);
    const PathIntersectionData data = path.GetPathIntersectionData({12, 0, -2}, nullptr, WaypointPair());
    EXPECT_EQ(data.ClosestWaypoint, path.Waypoints()[1]);
    EXPECT_EQ(data.Waypoints.Behind, path.Waypoints()[1]);
    EXPECT_EQ(data.ClosestPoint, Vector3(10, 0, 0));
    EXPECT_EQ(data.Projection, Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(data.PathDistance, 10.0f);
    EXPECT_EQ(data.PathDirection, Vector3(0, 0, 10));
}

TEST(PathIntersection, EmptyPathAndNonFinitePointGiveTheDefaultAnswer) {
    const WaypointsModule empty;
    const PathIntersectionData none = empty.GetPathIntersectionData({1, 2, 3}, nullptr, WaypointPair());
    EXPECT_EQ(none.ClosestWaypoint, nullptr);
    EXPECT_EQ(none.Waypoints.Behind, nullptr);
    EXPECT_EQ(none.ClosestPoint, Vector3::zero());
    EXPECT_EQ(empty.GetDistanceAtPoint({1, 2, 3}), 0.0f);

    const WaypointsModule path = PathOf(kStraight, false);
    // NaN compares false with every number, so no waypoint can be nearest. The answer must then be
    // the default one, without NaN leaking into its distance.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const PathIntersectionData lost = path.GetPathIntersectionData({nan, 0, 0}, nullptr, WaypointPair());
    EXPECT_EQ(lost.ClosestWaypoint, nullptr);
    EXPECT_EQ(lost.PathDistance, 0.0f);
}

// The lap signal comes from comparing the legs of two successive answers: closing leg to first leg
// gives 1, the reverse gives -1, and staying on a leg gives 0.
TEST(PathIntersection, CrossingTheStartOfARingCountsALoop) {
    const WaypointsModule ring = PathOf(Decagon(), true);
    const auto& w = ring.Waypoints();
    const Vector3 onClosingLeg = (w[9]->Position + w[0]->Position) * 0.5f;
    const Vector3 onFirstLeg = (w[0]->Position + w[1]->Position) * 0.5f;
    const PathIntersectionData before = ring.GetPathIntersectionData(onClosingLeg, nullptr, WaypointPair());
    ASSERT_EQ(before.Waypoints.InFront, w[0]);
    const PathIntersectionData after = ring.GetPathIntersectionData(onFirstLeg, before);
    ASSERT_EQ(after.Waypoints.InFront, w[1]);
    EXPECT_EQ(after.LoopIncrement, 1);
    // Queries leave no state in the path, so the same earlier answer can serve as the starting
    // point for several of them.
    EXPECT_EQ(ring.GetPathIntersectionData(onClosingLeg, after).LoopIncrement, -1);
    EXPECT_EQ(ring.GetPathIntersectionData(onFirstLeg, after).LoopIncrement, 0);
    EXPECT_EQ(ring.GetPathIntersectionData(onClosingLeg, before).LoopIncrement, 0);
}

TEST(PathIntersection, StepsBackOntoThePreviousSegmentAreWrongWay) {
    const WaypointsModule ring = PathOf(Decagon(), true);
    const auto& w = ring.Waypoints();
    // The index of the far end is not wrapped, so `i` must be 0 to 8 on this ring.
    auto midpoint = [&](int i) { return (w[static_cast<size_t>(i)]->Position + w[static_cast<size_t>(i + 1)]->Position) * 0.5f; };
    const PathIntersectionData on5 = ring.GetPathIntersectionData(midpoint(5), nullptr, WaypointPair());
    ASSERT_EQ(on5.Waypoints.Behind, w[5]);
    // Starting from leg 5, only the step back to leg 4 is the wrong way; staying put or moving on
    // to leg 6 is not.
    const struct {
        int segment;
        bool wrongWay;
    } cases[] = {{4, true}, {5, false}, {6, false}};
    for (const auto& c : cases) {
        const PathIntersectionData next = ring.GetPathIntersectionData(midpoint(c.segment), on5);
        // A midpoint is about equally far from both ends of its leg, so the chosen leg is
        // confirmed before the signal is judged.
        ASSERT_EQ(next.Waypoints.Behind, w[static_cast<size_t>(c.segment)]);
        EXPECT_EQ(next.WrongWay, c.wrongWay) << c.segment;
    }
}

TEST(PathIntersection, WindowWrapsAroundTheRingStart) {
    const WaypointsModule ring = PathOf(Decagon(), true);
    const auto& w = ring.Waypoints();
    // Only the closest waypoint is filled in, which is enough to place the search window.
    PathIntersectionData previous;
    previous.ClosestWaypoint = w[0];
    // Waypoint 9 is inside the window of waypoint 0 on a ring.
    const PathIntersectionData data = ring.GetPathIntersectionData(w[9]->Position + Vector3(0, 1, 0), previous);
    EXPECT_EQ(data.ClosestWaypoint, w[9]);
}

// A window reaches one waypoint to each side, so a query that jumps far ahead catches up by one
// waypoint at a time. After a teleport, a query without history avoids that delay.
TEST(PathIntersection, PreviousWaypointLimitsTheSearchToItsNeighbours) {
    std::vector<Vector3> points;
    for (int i = 0; i < 10; ++i) points.push_back({static_cast<float>(i) * 10.0f, 0, 0});
    const WaypointsModule line = PathOf(points, false);
    PathIntersectionData data = line.GetPathIntersectionData({1, 0, 0}, nullptr, WaypointPair());
    ASSERT_EQ(data.ClosestWaypoint, line.Waypoints()[0]);
    // Jumped to waypoint 7: found again one waypoint per query.
    for (int expected = 1; expected <= 7; ++expected) {
        data = line.GetPathIntersectionData({70, 0, 1}, data);
        EXPECT_EQ(data.ClosestWaypoint, line.Waypoints()[static_cast<size_t>(expected)]);
    }
    // Once there, the answer stays: waypoints 6 and 8 are both farther from the point than 7.
    data = line.GetPathIntersectionData({70, 0, 1}, data);
    EXPECT_EQ(data.ClosestWaypoint, line.Waypoints()[7]);
}

// The earlier answer still points at waypoint 9 of the old path, so that object must remain
// readable after the rebuild. Its number lies beyond the three new waypoints, and the search must
// still end on the last of them.
TEST(PathIntersection, DroppedPreviousWaypointStillSuppliesItsNumber) {
    std::vector<Vector3> points;
    for (int i = 0; i < 10; ++i) points.push_back({static_cast<float>(i) * 10.0f, 0, 0});
    WaypointsModule line = PathOf(points, false);
    const PathIntersectionData previous = line.GetPathIntersectionData({90, 0, 0}, nullptr, WaypointPair());
    line.RebuildFromPoints({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, false);
    const PathIntersectionData data = line.GetPathIntersectionData({30, 0, 0}, previous);
    EXPECT_EQ(data.ClosestWaypoint, line.Waypoints()[2]);
}

// The text shows waypoints by number, or null, and gives floats two decimals. ClosestPoint,
// LoopIncrement and WrongWay are not part of it.
TEST(PathIntersection, TextForm) {
    const WaypointsModule path = PathOf(kStraight, false);
    EXPECT_EQ(path.GetPathIntersectionData({12, 0, 3}, nullptr, WaypointPair()).ToString(),
              "Waypoints:{1;2}\nClosestWaypoint:1\nPathDistance:12.00\nDistanceToPath:3.00\n"
              "Projection:(2.00, 0.00, 0.00)\nVectorToPath:(0.00, 0.00, -3.00)\nPathDirection:(10.00, 0.00, 0.00)");
    EXPECT_EQ(PathIntersectionData().ToString(),
              "Waypoints:{null;null}\nClosestWaypoint:null\nPathDistance:0.00\nDistanceToPath:0.00\n"
              "Projection:(0.00, 0.00, 0.00)\nVectorToPath:(0.00, 0.00, 0.00)\nPathDirection:(0.00, 0.00, 0.00)");
    PathIntersectionData rounded;
    rounded.PathDistance = 1234.567f;
    rounded.DistanceToPath = 0.125f;
    rounded.Projection = {1.5f, -0.0f, -2.25f};
    const std::string text = rounded.ToString();
    EXPECT_NE(text.find("PathDistance:1234.57\n"), std::string::npos);
    // 0.125 is exact in binary and lies halfway between two results; the tie goes to the even
    // digit, giving 0.12 and not 0.13.
    EXPECT_NE(text.find("DistanceToPath:0.12\n"), std::string::npos);
    // Negative zero keeps its sign in the text.
    EXPECT_NE(text.find("Projection:(1.50, -0.00, -2.25)\n"), std::string::npos);
}

namespace {

// Independent projection: the nearest of the closest waypoint and the perpendicular feet that
// fall inside the segments around it, using the segment parameter instead of vector lengths.
float BruteForceDistance(const WaypointsModule& path, Vector3 p, const Waypoint& closest) {
    const auto& w = path.Waypoints();
    // This is the last index that starts a leg on an open path: 8 for ten waypoints.
    const int lastStart = std::max(static_cast<int>(w.size()) - 2, 0);
    // Only on a ring does the last waypoint have a successor.
    const bool closed = w.back()->Next != nullptr;
    // On a ring the bounds may run to -1 or past the last index and are wrapped in the loop. On an
    // open path they are clamped, so each start has a Next: with ten waypoints and closest 9, both
    // bounds become 8, leaving just the final leg.
    const int lo = closed ? closest.Number - 1 : std::clamp(closest.Number - 1, 0, lastStart);
    const int hi = closed ? closest.Number + 1 : std::clamp(closest.Number + 1, 0, lastStart);
    // Starting from the waypoint itself covers corners and path ends, where no perpendicular foot
    // falls inside a leg.
    float best = (closest.Position - p).magnitude();
    for (int j = lo; j <= hi; ++j) {
        const Waypoint* start = w[static_cast<size_t>(path.NormalizeWaypointIndex(j))];
        const Vector3 a = start->Position;
        const Vector3 s = start->Next->Position - a;
        const double ss = static_cast<double>(Vector3::Dot(s, s));
        // Coincident waypoints make a leg of zero length, which would divide by zero below.
        if (ss == 0.0) continue;
        const double t = static_cast<double>(Vector3::Dot(p - a, s)) / ss;
        // Feet outside the leg are dropped rather than clamped to its ends, since the waypoint
        // distance above already stands for the corner.
        if (t < 0.0 || t > 1.0) continue;
        best = std::min(best, (a + s * static_cast<float>(t) - p).magnitude());
    }
    return best;
}

}  // namespace

class PathIntersectionProperty : public SplineFixture {};

TEST_F(PathIntersectionProperty, WalkWithPreviousDataMatchesBruteForceNearTheWindow) {
    // A fixed seed keeps a failing walk repeatable.
    std::mt19937 random(20240611u);
    std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f);
    std::uniform_real_distribution<float> offset(-1.5f, 1.5f);
    for (int trial = 0; trial < 12; ++trial) {
        // Odd trials are loops. Trials use 4 to 7 random nodes, a loop then adding its first
        // position again at the end, and waypoint settings from 20 to 97.
        const bool loop = trial % 2 == 1;
        std::vector<Vector3> nodes;
        const int count = 4 + trial % 4;
        for (int i = 0; i < count; ++i) nodes.push_back({coordinate(random), coordinate(random) * 0.2f, coordinate(random)});
        if (loop) nodes.push_back(nodes.front());
        SplineFormer* former = MakeFormer(nodes, loop);
        WaypointsModule& path = *former->WaypointsModule;
        path.Enabled = true;
        path.WaypointsNumber = 20 + trial * 7;
        path.RecalculateWaypoints(*former);
        ASSERT_GT(path.PathLength(), 0.0f);

        PathIntersectionData previous;
        // Even with 97 waypoints there are about four queries per leg, so the walk itself advances
        // slowly enough for the one-waypoint window to follow.
        const float step = path.PathLength() / 400.0f;
        for (int i = 0; i <= 400; ++i) {
            const Vector3 p = path.GetPointAtDistance(step * static_cast<float>(i)) +
                              Vector3(offset(random), offset(random), offset(random));
            const PathIntersectionData data = path.GetPathIntersectionData(p, previous);
            ASSERT_NE(data.ClosestWaypoint, nullptr);
            ASSERT_TRUE(std::isfinite(data.PathDistance) && std::isfinite(data.DistanceToPath) &&
                        std::isfinite(data.ClosestPoint.x) && std::isfinite(data.ClosestPoint.y) &&
                        std::isfinite(data.ClosestPoint.z));
            // The first query has no history and so no window to check.
            if (previous.ClosestWaypoint) {
                // The closest waypoint is the nearest of the previous one's window.
                const int k = previous.ClosestWaypoint->Number;
                for (int j = k - 1; j <= k + 1; ++j) {
                    // At either end k - 1 or k + 1 can fall outside the list, so the index is
                    // normalized before use.
                    const Waypoint* candidate = path.Waypoints()[static_cast<size_t>(path.NormalizeWaypointIndex(j))];
                    // Squared distances avoid a root, and equality is allowed because two
                    // waypoints may be equally near.
                    EXPECT_LE((data.ClosestWaypoint->Position - p).sqrMagnitude(), (candidate->Position - p).sqrMagnitude());
                }
            }
            EXPECT_NEAR(data.DistanceToPath, BruteForceDistance(path, p, *data.ClosestWaypoint), 1e-3f);
            EXPECT_NEAR((data.ClosestPoint - p).magnitude(), data.DistanceToPath, 1e-3f);
            // Distance along the path must agree with the reported leg: the waypoint behind
            // supplies its own distance, and the straight stretch from there to the closest point
            // is added.
            EXPECT_NEAR(data.PathDistance,
                        data.Waypoints.Behind->DistancePosition + (data.ClosestPoint - data.Waypoints.Behind->Position).magnitude(),
                        1e-3f);
            previous = data;
        }
    }
}
