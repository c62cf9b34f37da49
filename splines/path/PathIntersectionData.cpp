/*
 * Turns a path query result into labelled text with two decimals per number.
 */
#include "splines/path/PathIntersectionData.h"

#include <charconv>

using namespace platform;

namespace {

// Two decimals, independent of the process locale.
std::string Fixed2(float value) {
    // The longest finite float needs 43 characters here: sign, 39 digits, point and two decimals.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    // to_chars writes no terminator, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

std::string VectorText(Vector3 v) { return "(" + Fixed2(v.x) + ", " + Fixed2(v.y) + ", " + Fixed2(v.z) + ")"; }

}  // namespace

// ClosestPoint, LoopIncrement and WrongWay are not printed.
std::string PathIntersectionData::ToString() const {
    return "Waypoints:" + Waypoints.ToString() + "\n" +
           "ClosestWaypoint:" + (ClosestWaypoint ? ClosestWaypoint->ToString() : "null") + "\n" +
           "PathDistance:" + Fixed2(PathDistance) + "\n" + "DistanceToPath:" + Fixed2(DistanceToPath) + "\n" +
           "Projection:" + VectorText(Projection) + "\n" + "VectorToPath:" + VectorText(VectorToPath) + "\n" +
           "PathDirection:" + VectorText(PathDirection);
}
