/*
 * Projects a point onto the waypoint path. The query first finds the nearest waypoint, takes it as
 * the provisional answer, then lets the neighbouring segments replace it when their perpendicular
 * foot is nearer. The caller's previous answer narrows the search and is compared with the new
 * segment to detect laps and backward movement; nothing is stored in the module.
 */
#include "splines/path/SegmentFoot.h"
#include "splines/path/WaypointsModule.h"

using namespace platform;

PathIntersectionData WaypointsModule::GetPathIntersectionData(Vector3 position, const Waypoint* previousClosestWaypoint,
                                                              WaypointPair previousWaypointPair) const {
    if (_waypoints.empty()) return {};
    const int count = static_cast<int>(_waypoints.size());

    Waypoint* closest = nullptr;
    if (previousClosestWaypoint) {
        // Only Number is read here, so a waypoint since dropped from the path still gives a usable
        // window: number 8 on an open path of 5 asks for 7 to 9, which clamps to the last
        // waypoint.
        const int k = previousClosestWaypoint->Number;
        closest = GetClosestWaypoint(position, k - 1, k + 1);
    } else {
        closest = GetClosestWaypoint(position);
    }
    // Nothing is nearest to a non-finite position; answer as for an empty path.
    if (!closest) return {};

    // At the end of an open path this pair has no InFront and the direction is zero.
    WaypointPair waypoints(closest, closest->Next);
    Vector3 closestPoint = closest->Position;
    float pathDistance = closest->DistancePosition;
    Vector3 vectorToPath = closest->Position - position;
    float distanceToPath = vectorToPath.magnitude();
    Vector3 projection = Vector3::zero();
    Vector3 pathDirection = closest->Next ? closest->Next->Position - closest->Position : Vector3::zero();

    const int k = closest->Number;
    int lo = k - 1;
    int hi = k + 1;
    if (!_loop) {
        // An open path of 5 has segment starts 0 to 3, so closest waypoint 4 tests segment 3
        // alone. A ring stays unclamped: start -1 wraps to the closing leg.
        const int lastStart = count - 2 < 0 ? 0 : count - 2;
        lo = lo < 0 ? 0 : (lo > lastStart ? lastStart : lo);
        hi = hi < 0 ? 0 : (hi > lastStart ? lastStart : hi);
    }
    for (int j = lo; j <= hi; ++j) {
        Waypoint* start = _waypoints[static_cast<size_t>(NormalizeWaypointIndex(j))];
        // Only a path of one waypoint has a segment start without an end.
        if (!start->Next) continue;
        const Vector3 a = start->Position;
        const Vector3 segment = start->Next->Position - a;
        const Vector3 toPoint = position - a;
        Vector3 foot;
        if (!SegmentFoot(toPoint, segment, foot)) continue;
        const Vector3 gap = foot - toPoint;
        const float gapLength = gap.magnitude();
        // For a segment from the origin to (10,0,0) and a point at (4,3,0), the foot is (4,0,0)
        // and the gap length 3, which beats the nearest end at 5. The comparison is strict, so a
        // tie keeps the earlier answer.
        if (gapLength < distanceToPath) {
            waypoints = WaypointPair(start, start->Next);
            closestPoint = a + foot;
            projection = foot;
            pathDistance = start->DistancePosition + foot.magnitude();
            distanceToPath = gapLength;
            vectorToPath = gap;
            pathDirection = segment;
        }
    }

    int loopIncrement = 0;
    if (count >= 2) {
        const Waypoint* w0 = _waypoints[0];
        const Waypoint* w1 = _waypoints[1];
        const Waypoint* previousFront = previousWaypointPair.InFront;
        // On a ring of four, moving from {3;0} to {0;1} gives 1 and the reverse gives -1.
        if (previousFront == w0 && waypoints.InFront == w1) loopIncrement = 1;
        if (previousFront == w1 && waypoints.InFront == w0) loopIncrement = -1;
    }
    // Moving from {2;3} to {1;2} is the wrong way. The null test keeps a default previous pair
    // from matching a missing InFront.
    const bool wrongWay = previousWaypointPair.Behind && previousWaypointPair.Behind == waypoints.InFront;

    return PathIntersectionData(waypoints, closest, closestPoint, pathDistance, distanceToPath, projection,
                                pathDirection, vectorToPath, loopIncrement, wrongWay);
}

float WaypointsModule::GetDistanceAtPoint(Vector3 position) const {
    return GetPathIntersectionData(position, nullptr, WaypointPair()).PathDistance;
}
