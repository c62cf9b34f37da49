#pragma once

#include <string>

#include "platform/math/Vector3.h"

/// A point of the path along a spline. Identity matters: the path reuses the same objects from
/// rebuild to rebuild, and riders hold on to them.
class Waypoint {
public:
    platform::Vector3 Position;
    /// Following waypoint; on a closed path the last one's is the first.
    Waypoint* Next = nullptr;
    /// Preceding waypoint; on a closed path the first one's is the last.
    Waypoint* Previous = nullptr;
    /// Distance along the path from the first waypoint.
    float DistancePosition = 0.0f;
    /// Index in the path.
    int Number = 0;

    std::string ToString() const { return std::to_string(Number); }
};
