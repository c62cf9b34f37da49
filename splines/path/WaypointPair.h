#pragma once

#include <string>

#include "platform/math/Vector3.h"
#include "splines/path/Waypoint.h"

/// A segment of the path: the waypoint at its start and the one at its end, either may be null.
struct WaypointPair {
    Waypoint* Behind = nullptr;
    Waypoint* InFront = nullptr;

    WaypointPair() = default;
    WaypointPair(Waypoint* behind, Waypoint* inFront) : Behind(behind), InFront(inFront) {}

    /// Length of the segment; both ends must be set.
    float DistanceBetween() const { return (InFront->Position - Behind->Position).magnitude(); }
    /// The nearer end (a tie gives InFront), or the only one that is set.
    Waypoint* GetClosest(platform::Vector3 position) const;
    /// "{3;4}", with "null" for a missing end.
    std::string ToString() const;
};
