/*
 * Checks the waypoint path laid over a spline and the queries made on it. RecalculateWaypoints
 * samples a former and builds the path, while RebuildFromPoints builds one from given points,
 * which lets many tests do without a spline. Building links the waypoints, applies the shift and
 * accumulates distances; the lookups by distance, index or position then read that result. Closed
 * and open paths are tested side by side because out-of-range input wraps on a ring and is clamped
 * on a line.
 */
#include <cmath>

#include "SplineFixture.h"
#include "platform/render/Gizmos.h"

using platform::Vector3;

namespace {

class WaypointsModuleTest : public SplineFixture {
protected:
    // Settings go in before the explicit recalculation, so the path is ready without stepping a
    // frame. The count is a request: the module may store back a different one.
    SplineFormer* MakePathFormer(const std::vector<Vector3>& nodes, bool loop, int count) {
        SplineFormer* former = MakeFormer(nodes, loop);
        former->WaypointsModule->Enabled = true;
        former->WaypointsModule->WaypointsNumber = count;
        former->WaypointsModule->RecalculateWaypoints(*former);
        return former;
    }
};

const std::vector<Vector3> kOpen{{0, 0, 0}, {10, 0, 0}, {20, 0, 10}};
// The fifth node repeats the first, as a looped spline expects; the path built from it must not
// repeat that point.
const std::vector<Vector3> kSquare{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}};

// Adds up the straight legs independently of the module, to compare with PathLength. A closed path
// also needs the leg from the last waypoint to the first, and must not be empty.
float SumOfLegs(const std::vector<Waypoint*>& waypoints, bool closed) {
    float sum = 0.0f;
    for (size_t i = 0; i + 1 < waypoints.size(); ++i) sum += (waypoints[i + 1]->Position - waypoints[i]->Position).magnitude();
    if (closed) sum += (waypoints.front()->Position - waypoints.back()->Position).magnitude();
    return sum;
}

// A module over given points, without a spline.
WaypointsModule PathOf(const std::vector<Vector3>& points, bool closed) {
    WaypointsModule module;
    module.Enabled = true;
    module.RebuildFromPoints(points, closed);
    return module;
}

}  // namespace

TEST_F(WaypointsModuleTest, WaypointCountIsClampedAndStoredBack) {
    const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {2, 2}, {3, 3}, {57, 57}, {100, 100}, {500, 100}};
    for (const auto& [wanted, built] : cases) {
        SplineFormer* former = MakePathFormer(kOpen, false, wanted);
        // The count is limited to 2 through 100, and the setting itself is overwritten: after
        // asking for 500 the module reads 100, so the original request is lost.
        EXPECT_EQ(former->WaypointsModule->WaypointsNumber, built) << wanted;
        EXPECT_EQ(former->WaypointsModule->Waypoints().size(), static_cast<size_t>(built)) << wanted;
    }
}

TEST_F(WaypointsModuleTest, OpenPathRunsFromTheFirstNodeToTheEndNode) {
    SplineFormer* former = MakePathFormer(kOpen, false, 5);
    const auto& waypoints = former->WaypointsModule->Waypoints();
    ASSERT_EQ(waypoints.size(), 5u);
    EXPECT_EQ(waypoints.front()->Position, Vector3(0, 0, 0));
    ExpectNear(waypoints.back()->Position, {20, 0, 10});
    EXPECT_EQ(waypoints.front()->Previous, nullptr);
    EXPECT_EQ(waypoints.back()->Next, nullptr);
    float distance = 0.0f;
    for (size_t i = 0; i < waypoints.size(); ++i) {
        EXPECT_EQ(waypoints[i]->Number, static_cast<int>(i));
        // Checked before the next leg is added, because a waypoint's distance covers just the legs
        // that lead up to it; the first one is at 0.
        EXPECT_FLOAT_EQ(waypoints[i]->DistancePosition, distance);
        if (i + 1 < waypoints.size()) {
            EXPECT_EQ(waypoints[i]->Next, waypoints[i + 1]);
            EXPECT_EQ(waypoints[i + 1]->Previous, waypoints[i]);
            distance += (waypoints[i + 1]->Position - waypoints[i]->Position).magnitude();
        }
    }
    EXPECT_FLOAT_EQ(former->WaypointsModule->PathLength(), SumOfLegs(waypoints, false));
}

TEST_F(WaypointsModuleTest, LoopedSplineGivesARingWithoutTheRepeatedStart) {
    SplineFormer* former = MakePathFormer(kSquare, true, 4);
    const auto& waypoints = former->WaypointsModule->Waypoints();
    ASSERT_EQ(waypoints.size(), 4u);
    // A ring of 4 takes 5 samples and drops the last, which would coincide with the first. Samples
    // therefore lie a quarter of the length apart.
    const std::vector<Vector3> samples = former->GetSplinePoints(5);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(waypoints[i]->Position, samples[i]) << i;
    // The symmetric square puts the quarter samples on the corners.
    ExpectNear(waypoints[2]->Position, {10, 0, 10});
    EXPECT_EQ(waypoints.back()->Next, waypoints.front());
    EXPECT_EQ(waypoints.front()->Previous, waypoints.back());
    // Three legs of 10 plus the closing leg of 10.
    EXPECT_NEAR(former->WaypointsModule->PathLength(), 40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(former->WaypointsModule->PathLength(), SumOfLegs(waypoints, true));
}

TEST_F(WaypointsModuleTest, ModuleLoopClosesAnOpenSplineBeforeItsEnd) {
    SplineFormer* former = MakeFormer(kOpen, false);
    former->WaypointsModule->Enabled = true;
    former->WaypointsModule->Loop = true;
    former->WaypointsModule->WaypointsNumber = 5;
    former->WaypointsModule->RecalculateWaypoints(*former);
    const auto& waypoints = former->WaypointsModule->Waypoints();
    ASSERT_EQ(waypoints.size(), 5u);
    const std::vector<Vector3> samples = former->GetSplinePoints(6);
    // With 5 waypoints the spline is sampled 6 times and the final sample is dropped, although on
    // an open spline it is a distinct point. The path therefore turns back from samples[4]
    // straight to the start and doesn't reach the end node.
    EXPECT_EQ(waypoints.back()->Position, samples[4]);
    EXPECT_NE(waypoints.back()->Position, samples[5]);
    EXPECT_EQ(waypoints.back()->Next, waypoints.front());
    EXPECT_FLOAT_EQ(former->WaypointsModule->PathLength(), SumOfLegs(waypoints, true));
}

TEST_F(WaypointsModuleTest, DisabledRebuildEmptiesThePathButKeepsItsLength) {
    SplineFormer* former = MakePathFormer(kOpen, false, 5);
    const float length = former->WaypointsModule->PathLength();
    former->WaypointsModule->Enabled = false;
    former->WaypointsModule->RecalculateWaypoints(*former);
    EXPECT_TRUE(former->WaypointsModule->Waypoints().empty());
    // The old length survives, so a length above zero doesn't prove that there is a path. The
    // lookups below answer an empty path with null or the zero vector.
    EXPECT_EQ(former->WaypointsModule->PathLength(), length);
    EXPECT_EQ(former->WaypointsModule->GetClosestWaypoint(Vector3(1, 2, 3)), nullptr);
    EXPECT_EQ(former->WaypointsModule->GetPointAtDistance(3.0f), Vector3::zero());
    const WaypointPair pair = former->WaypointsModule->GetWaypointsAtDistance(3.0f);
    EXPECT_EQ(pair.Behind, nullptr);
    EXPECT_EQ(pair.InFront, nullptr);
}

TEST_F(WaypointsModuleTest, SmallerRebuildKeepsTheSurvivingWaypointObjects) {
    WaypointsModule module = PathOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, false);
    const std::vector<Waypoint*> before = module.Waypoints();
    module.RebuildFromPoints({{0, 0, 0}, {5, 0, 0}, {9, 0, 0}}, false);
    ASSERT_EQ(module.Waypoints().size(), 3u);
    // Waypoints are reused by index, so a pointer held across a rebuild stays valid but sees new
    // values: before[2] now stands at 9 instead of 2, and its link to the dropped fourth waypoint
    // has been cleared.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(module.Waypoints()[i], before[i]);
    EXPECT_EQ(module.Waypoints()[2]->Next, nullptr);
    EXPECT_EQ(module.Waypoints()[2]->Position, Vector3(9, 0, 0));
    // A dropped waypoint stays readable for whoever still holds it.
    EXPECT_EQ(before[4]->Number, 4);
    module.RebuildFromPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, true);
    // Growing again brings back the same object that the smaller rebuild dropped, so dropped
    // waypoints are kept for reuse and not freed.
    EXPECT_EQ(module.Waypoints()[3], before[3]);
    EXPECT_EQ(module.Waypoints()[3]->Next, before[0]);
}

TEST(WaypointsModule, ShiftFollowsTheTravelDirection) {
    WaypointsModule module;
    module.Shift = {1, 2, 3};
    module.RebuildFromPoints({{0, 0, 0}, {10, 0, 0}}, false);
    // Along +x: Shift.z goes forward, Shift.y up and Shift.x to up x direction = -z.
    ExpectNear(module.Waypoints()[0]->Position, {3, 2, -1});
    ExpectNear(module.Waypoints()[1]->Position, {13, 2, -1});
    // Both waypoints share one travel direction and so get the same offset, which leaves the
    // distance between them unchanged.
    EXPECT_FLOAT_EQ(module.PathLength(), 10.0f);
}

TEST(WaypointsModule, ShiftOnVerticalOrCoincidentWaypointsStaysFinite) {
    // Travel straight up or down is parallel to the up axis, so a cross product of the two gives
    // no sideways direction. The rotation still has to be a proper one: the offset (1, 2, 3) must
    // keep its length, the square root of 1 + 4 + 9.
    const std::vector<std::vector<Vector3>> paths{{{0, 0, 0}, {0, 10, 0}, {0, 20, 0}}, {{0, 0, 0}, {0, -10, 0}}};
    for (const auto& points : paths) {
        for (bool closed : {false, true}) {
            WaypointsModule module;
            module.Shift = {1, 2, 3};
            module.RebuildFromPoints(points, closed);
            for (const Waypoint* waypoint : module.Waypoints()) {
                EXPECT_TRUE(std::isfinite(waypoint->Position.x) && std::isfinite(waypoint->Position.y) &&
                            std::isfinite(waypoint->Position.z));
                // A rotation keeps the offset's length.
                EXPECT_NEAR((waypoint->Position - points[static_cast<size_t>(waypoint->Number)]).magnitude(),
                            std::sqrt(14.0f), 1e-4f);
            }
            EXPECT_TRUE(std::isfinite(module.GetPointAtDistance(3.0f).x));
            EXPECT_TRUE(std::isfinite(module.NormalizeDistancePosition(-7.0f)));
        }
    }
}

TEST(WaypointsModule, CoincidentWaypointsHaveNoDirectionAndStayUnshifted) {
    for (bool closed : {false, true}) {
        WaypointsModule module;
        module.Shift = {1, 2, 3};
        // With all points equal there is no travel direction to turn the shift by, so it is left
        // out. The path length is 0 as well, and wrapping or interpolating by it would divide by
        // zero; the expected results are distance 0 and the shared point.
        module.RebuildFromPoints({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, closed);
        for (const Waypoint* waypoint : module.Waypoints()) EXPECT_EQ(waypoint->Position, Vector3(1, 1, 1));
        EXPECT_EQ(module.PathLength(), 0.0f);
        EXPECT_EQ(module.NormalizeDistancePosition(-7.0f), 0.0f);
        EXPECT_EQ(module.GetPointAtDistance(3.0f), Vector3(1, 1, 1));
    }
}

TEST(WaypointsModule, DistanceNormalisation) {
    const WaypointsModule ring = PathOf({{0, 0, 0}, {25, 0, 0}, {25, 0, 25}, {0, 0, 25}}, true);
    const WaypointsModule line = PathOf({{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, false);
    ASSERT_FLOAT_EQ(ring.PathLength(), 100.0f);
    ASSERT_FLOAT_EQ(line.PathLength(), 100.0f);
    const struct {
        float in, closed, open;
    } cases[] = {{-30, 70, 0}, {250, 50, 100}, {30, 30, 30}, {0, 0, 0}, {100, 0, 100}, {-100, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ring.NormalizeDistancePosition(c.in), c.closed) << c.in;
        EXPECT_FLOAT_EQ(line.NormalizeDistancePosition(c.in), c.open) << c.in;
    }
}

TEST(WaypointsModule, IndexNormalisation) {
    std::vector<Vector3> points;
    for (int i = 0; i < 10; ++i) points.push_back({static_cast<float>(i) * 10.0f, 0, 0});
    const WaypointsModule ring = PathOf(points, true);
    const WaypointsModule line = PathOf(points, false);
    const struct {
        int in, closed, open;
    } cases[] = {{-1, 9, 0}, {12, 2, 9}, {5, 5, 5}, {10, 0, 9}, {-11, 9, 0}, {-20, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ring.NormalizeWaypointIndex(c.in), c.closed) << c.in;
        EXPECT_EQ(line.NormalizeWaypointIndex(c.in), c.open) << c.in;
    }
}

TEST(WaypointsModule, SegmentAndPointAtADistance) {
    const WaypointsModule line = PathOf({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, false);
    const auto& w = line.Waypoints();
    const struct {
        float distance;
        Waypoint *behind, *inFront;
        Vector3 point;
    } cases[] = {
        {0, w[0], w[1], {0, 0, 0}},   {4, w[0], w[1], {4, 0, 0}},   {10, w[1], w[2], {10, 0, 0}},
        {15, w[1], w[2], {15, 0, 0}}, {25, w[2], nullptr, {20, 0, 0}}, {-3, w[0], w[1], {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const WaypointPair pair = line.GetWaypointsAtDistance(c.distance);
        EXPECT_EQ(pair.Behind, c.behind) << c.distance;
        EXPECT_EQ(pair.InFront, c.inFront) << c.distance;
        EXPECT_EQ(line.GetPointAtDistance(c.distance), c.point) << c.distance;
    }
    // A part is a fraction of the path length: 0.75 of 20 is 15, on the second leg.
    EXPECT_EQ(line.GetWaypointsAtPart(0.75f).Behind, w[1]);

    const WaypointsModule ring = PathOf({{0, 0, 0}, {25, 0, 0}, {25, 0, 25}, {0, 0, 25}}, true);
    // The last waypoint lies at 75, so 90 is on the closing leg, which leads from waypoint 3 back
    // to waypoint 0.
    const WaypointPair closing = ring.GetWaypointsAtDistance(90.0f);
    EXPECT_EQ(closing.Behind, ring.Waypoints()[3]);
    EXPECT_EQ(closing.InFront, ring.Waypoints()[0]);
    // Half way along the closing leg, 12.5 past the corner at 75. The negative distance wraps to
    // 12.5, which is half way along the first leg.
    EXPECT_EQ(ring.GetPointAtDistance(87.5f), Vector3(0, 0, 12.5f));
    EXPECT_EQ(ring.GetPointAtDistance(-87.5f), Vector3(12.5f, 0, 0));
}

TEST(WaypointsModule, ClosestWaypointWindowWrapsOnARingAndClampsOnALine) {
    std::vector<Vector3> points;
    for (int i = 0; i < 10; ++i) points.push_back({static_cast<float>(i) * 10.0f, 0, 0});
    const WaypointsModule ring = PathOf(points, true);
    const WaypointsModule line = PathOf(points, false);
    // Nearest overall is waypoint 2, outside the window [8, 11].
    const Vector3 p{20, 0, 1};
    EXPECT_EQ(ring.GetClosestWaypoint(p, 8, 11), ring.Waypoints()[1]);
    EXPECT_EQ(line.GetClosestWaypoint(p, 8, 11), line.Waypoints()[8]);
    EXPECT_EQ(ring.GetClosestWaypoint(p), ring.Waypoints()[2]);
    // A window whose start lies after its end is empty, even on a ring; to cross the seam, the end
    // index must run past the last waypoint.
    EXPECT_EQ(ring.GetClosestWaypoint(p, 5, 4), nullptr);
    // Equidistant: the first met in the scan wins.
    EXPECT_EQ(line.GetClosestWaypoint(Vector3(15, 0, 0)), line.Waypoints()[1]);
    EXPECT_EQ(ring.GetClosestWaypoint(Vector3(-5, 0, 0), -1, -1), ring.Waypoints()[9]);
    // The window covers waypoints 9 and 0, and the result is the nearer one by straight distance:
    // x = 0 is 5 away, x = 90 is 95.
    EXPECT_EQ(ring.GetClosestWaypoint(Vector3(-5, 0, 0), -1, 0), ring.Waypoints()[0]);
}

TEST(WaypointPair, ClosestTextAndLength) {
    Waypoint a, b;
    a.Position = {0, 0, 0};
    b.Position = {4, 0, 3};
    a.Number = 3;
    b.Number = 4;
    EXPECT_EQ(WaypointPair(&a, &b).ToString(), "{3;4}");
    EXPECT_EQ(WaypointPair(nullptr, &a).ToString(), "{null;3}");
    EXPECT_EQ(WaypointPair().ToString(), "{null;null}");
    EXPECT_FLOAT_EQ(WaypointPair(&a, &b).DistanceBetween(), 5.0f);
    EXPECT_EQ(WaypointPair(&a, &b).GetClosest({1, 0, 0}), &a);
    // This is the exact midpoint, and the tie goes to the waypoint in front. GetClosestWaypoint
    // differs: there the earlier one wins.
    EXPECT_EQ(WaypointPair(&a, &b).GetClosest({2, 0, 1.5f}), &b);
    EXPECT_EQ(WaypointPair(nullptr, &b).GetClosest({0, 0, 0}), &b);
    // With one side missing the other is returned however far away it is, so callers at the end of
    // a line still get a waypoint.
    EXPECT_EQ(WaypointPair(&a, nullptr).GetClosest({9, 0, 9}), &a);
    EXPECT_EQ(a.ToString(), "3");
}

TEST(WaypointsModule, GizmoArrowsPointAlongThePath) {
    WaypointsModule module = PathOf({{0, 0, 0}, {10, 0, 0}}, false);
    // Clears shapes recorded earlier, so the empty check that follows shows that nothing is drawn
    // until DrawPath is set.
    platform::Gizmos::TakeRecorded();
    module.DrawGizmos();
    EXPECT_TRUE(platform::Gizmos::TakeRecorded().empty());
    module.DrawPath = true;
    module.DrawGizmos();
    const auto shapes = platform::Gizmos::TakeRecorded();
    // One leg gives a shaft and two head strokes; the last waypoint of an open path has no next
    // one and so adds no arrow.
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].a, Vector3(0, 0, 0));
    EXPECT_EQ(shapes[0].b, Vector3(10, 0, 0));
    // Heads 0.25 long, 20 degrees off the shaft, drawn back from the tip.
    ExpectNear(shapes[1].b, {10.0f - 0.25f * std::cos(0.34906584f), 0, 0.25f * std::sin(0.34906584f)});
    ExpectNear(shapes[2].b, {10.0f - 0.25f * std::cos(0.34906584f), 0, -0.25f * std::sin(0.34906584f)});
}
