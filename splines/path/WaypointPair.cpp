/*
 * Picks the nearer end of a path segment and prints the segment; both operations accept a pair
 * with missing ends, and GetClosest returns null when neither end is set.
 */
#include "splines/path/WaypointPair.h"

using namespace platform;

Waypoint* WaypointPair::GetClosest(Vector3 position) const {
    if (!Behind) return InFront;
    if (!InFront) return Behind;
    const float behind = (Behind->Position - position).sqrMagnitude();
    const float inFront = (InFront->Position - position).sqrMagnitude();
    return behind < inFront ? Behind : InFront;
}

namespace {
std::string NumberOrNull(const Waypoint* waypoint) { return waypoint ? waypoint->ToString() : "null"; }
}  // namespace

std::string WaypointPair::ToString() const { return "{" + NumberOrNull(Behind) + ";" + NumberOrNull(InFront) + "}"; }
