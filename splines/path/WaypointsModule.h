#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/FieldCodec.h"
#include "splines/path/PathIntersectionData.h"
#include "splines/path/SampledSpline.h"
#include "splines/path/Waypoint.h"
#include "splines/path/WaypointPair.h"

namespace platform {
class Transform;
}

/// Evenly spaced waypoints sampled from a spline, optionally shifted and closed into a ring,
/// with distance, index and projection queries.
///
/// Every waypoint object the module ever made stays alive as long as the module (at most the
/// largest waypoint count, 100): a rebuild that drops waypoints from the end only takes them out
/// of the path, so references that riders still hold never dangle.
class WaypointsModule {
public:
    bool Enabled = false;
    /// Wanted count; clamped into [2, 100] and written back at each rebuild.
    int WaypointsNumber = 3;
    /// Offset of every waypoint in the frame of the local travel direction.
    platform::Vector3 Shift;
    bool DrawPath = false;
    /// Close the path even when the spline is open.
    bool Loop = false;

    WaypointsModule() = default;
    /// A copy takes the settings only; it builds its own waypoints at its next rebuild.
    WaypointsModule(const WaypointsModule& other);
    WaypointsModule& operator=(const WaypointsModule& other);

    /// The waypoints in path order (the list itself).
    const std::vector<Waypoint*>& Waypoints() const { return _waypoints; }
    /// Total length, including the closing leg of a closed path.
    float PathLength() const { return _pathLength; }

    /// The path sampled from `spline`: a ring when the spline or this module is closed.
    void RecalculateWaypoints(const SampledSpline& spline);
    /// The path through these points (a ring when `closed`): links, shift, numbers, distances.
    void RebuildFromPoints(const std::vector<platform::Vector3>& points, bool closed);
    /// Fits the list to the points, keeping existing waypoint objects, and links the inner ones.
    void UpdateWaypoints(const std::vector<platform::Vector3>& points);

    WaypointPair GetWaypointsAtDistance(float distancePosition) const;
    WaypointPair GetWaypointsAtPart(float part) const;
    platform::Vector3 GetPointAtDistance(float distancePosition) const;
    float NormalizeDistancePosition(float distancePosition) const;
    int NormalizeWaypointIndex(int index) const;
    Waypoint* GetClosestWaypoint(platform::Vector3 position) const;
    /// Nearest within [minIndex, maxIndex]: clamped on an open path, wrapping on a closed one.
    Waypoint* GetClosestWaypoint(platform::Vector3 position, int minIndex, int maxIndex) const;
    Waypoint* GetClosestWaypoint(const platform::Transform& transform) const;

    /// Projects a point onto the path near its closest waypoint; with a previous closest
    /// waypoint the search stays within one waypoint of it.
    PathIntersectionData GetPathIntersectionData(platform::Vector3 position, const Waypoint* previousClosestWaypoint,
                                                 WaypointPair previousWaypointPair) const;
    PathIntersectionData GetPathIntersectionData(platform::Vector3 position,
                                                 const PathIntersectionData& previousData) const {
        return GetPathIntersectionData(position, previousData.ClosestWaypoint, previousData.Waypoints);
    }
    /// PathDistance of a query without previous data.
    float GetDistanceAtPoint(platform::Vector3 position) const;

    /// Arrows along the path, when enabled and DrawPath is set, in the current guide colour.
    void DrawGizmos() const;

    static void Bind(platform::RecordBinder<WaypointsModule>& b);

private:
    std::vector<Waypoint*> _waypoints;
    float _pathLength = 0.0f;
    bool _loop = false;
    Waypoint* _first = nullptr;
    Waypoint* _last = nullptr;
    /// Owner of every waypoint made so far; the path is always its first entries, in order.
    std::vector<std::unique_ptr<Waypoint>> _created;
};

// Defined here so that the per-frame path query inlines them: the library is shared, and calls
// between its own exported functions would otherwise go through the symbol table.

inline int WaypointsModule::NormalizeWaypointIndex(int index) const {
    const int count = static_cast<int>(_waypoints.size());
    if (count == 0) return 0;
    // Most indices are already on the path; the division is what a query would pay for.
    if (index >= 0 && index < count) return index;
    if (_loop) {
        int r = index % count;
        if (r < 0) r += count;
        return r;
    }
    if (index < 0) return 0;
    if (index > count - 1) return count - 1;
    return index;
}

inline Waypoint* WaypointsModule::GetClosestWaypoint(platform::Vector3 position, int minIndex, int maxIndex) const {
    if (_waypoints.empty()) return nullptr;
    if (!_loop) {
        minIndex = NormalizeWaypointIndex(minIndex);
        maxIndex = NormalizeWaypointIndex(maxIndex);
    }
    Waypoint* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (int i = minIndex; i <= maxIndex; ++i) {
        Waypoint* waypoint = _waypoints[static_cast<size_t>(NormalizeWaypointIndex(i))];
        const float distance = (position - waypoint->Position).sqrMagnitude();
        if (distance < best) {
            best = distance;
            closest = waypoint;
        }
    }
    return closest;
}
