#pragma once

#include <string>

#include "platform/math/Vector3.h"
#include "splines/path/Waypoint.h"
#include "splines/path/WaypointPair.h"

/// Where a point lies relative to a waypoint path. The default value (all zero, null or false)
/// is the answer for an empty path and the "previous answer" of a first query.
struct PathIntersectionData {
    /// The segment the point was placed on.
    WaypointPair Waypoints;
    /// The waypoint nearest to the point within the search window.
    Waypoint* ClosestWaypoint = nullptr;
    /// Nearest point found on the path.
    platform::Vector3 ClosestPoint;
    /// Distance along the path from the first waypoint to ClosestPoint.
    float PathDistance = 0.0f;
    /// |ClosestPoint - position|.
    float DistanceToPath = 0.0f;
    /// Offset from Waypoints.Behind to ClosestPoint; zero when placed on the closest waypoint.
    platform::Vector3 Projection;
    /// ClosestPoint - position.
    platform::Vector3 VectorToPath;
    /// +1 crossed the start of a closed path forwards since the previous answer, -1 backwards.
    int LoopIncrement = 0;
    /// The point moved back onto the segment before the previous one.
    bool WrongWay = false;
    /// The chosen segment, unnormalised; zero without an InFront.
    platform::Vector3 PathDirection;

    PathIntersectionData() = default;
    PathIntersectionData(WaypointPair waypoints, Waypoint* closestWaypoint, platform::Vector3 closestPoint,
                         float pathDistance, float distanceToPath, platform::Vector3 projection,
                         platform::Vector3 pathDirection, platform::Vector3 vectorToPath, int loopIncrement,
                         bool wrongWay)
        : Waypoints(waypoints),
          ClosestWaypoint(closestWaypoint),
          ClosestPoint(closestPoint),
          PathDistance(pathDistance),
          DistanceToPath(distanceToPath),
          Projection(projection),
          VectorToPath(vectorToPath),
          LoopIncrement(loopIncrement),
          WrongWay(wrongWay),
          PathDirection(pathDirection) {}

    /// Seven labelled lines: pair, closest waypoint, the two distances and the three vectors.
    std::string ToString() const;
};
