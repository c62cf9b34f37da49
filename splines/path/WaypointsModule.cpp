/*
 * Builds the waypoint path and answers distance queries on it. RecalculateWaypoints samples the
 * spline and hands the points to RebuildFromPoints, which links, shifts, numbers and measures the
 * waypoints in that order. The queries depend on those results: they scan DistancePosition, which
 * never decreases along the list, and follow Next and Previous for the segment ends. The path list
 * holds plain pointers, while _created owns the objects and only grows.
 */
#include "splines/path/WaypointsModule.h"

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/scene/Transform.h"

using namespace platform;

// The path pointers refer to objects owned by the other module, so copying them would tie this one
// to the other's lifetime.
WaypointsModule::WaypointsModule(const WaypointsModule& other)
    : Enabled(other.Enabled),
      WaypointsNumber(other.WaypointsNumber),
      Shift(other.Shift),
      DrawPath(other.DrawPath),
      Loop(other.Loop) {}

// The waypoints already built here, with their length and links, stay in use until the next
// rebuild.
WaypointsModule& WaypointsModule::operator=(const WaypointsModule& other) {
    Enabled = other.Enabled;
    WaypointsNumber = other.WaypointsNumber;
    Shift = other.Shift;
    DrawPath = other.DrawPath;
    Loop = other.Loop;
    return *this;
}

void WaypointsModule::Bind(RecordBinder<WaypointsModule>& b) {
    b.Field("Enabled", &WaypointsModule::Enabled)
        .Field("WaypointsNumber", &WaypointsModule::WaypointsNumber, 2, 100000)
        .Field("Shift", &WaypointsModule::Shift)
        .Field("DrawPath", &WaypointsModule::DrawPath)
        .Field("Loop", &WaypointsModule::Loop);
}

namespace {

// With fewer than two waypoints an open path has no segment. These bounds apply to sampling;
// RebuildFromPoints takes the points as given.
constexpr int kMinWaypoints = 2;
constexpr int kMaxWaypoints = 100;

// Direction of travel at a waypoint, from unshifted positions; zero when it has no neighbour.
Vector3 TravelDirection(const Waypoint& waypoint) {
    // The last waypoint of an open path has no Next, so it reuses the direction of the leg that
    // arrives at it.
    if (waypoint.Next) return waypoint.Next->Position - waypoint.Position;
    if (waypoint.Previous) return waypoint.Position - waypoint.Previous->Position;
    return Vector3::zero();
}

}  // namespace

void WaypointsModule::RecalculateWaypoints(const SampledSpline& spline) {
    if (!Enabled) {
        // Only the list is emptied; the objects stay in _created and return to the path at the
        // next enabled rebuild.
        _waypoints.clear();
        return;
    }
    WaypointsNumber = WaypointsNumber < kMinWaypoints ? kMinWaypoints
                      : WaypointsNumber > kMaxWaypoints ? kMaxWaypoints
                                                        : WaypointsNumber;
    const bool closed = spline.IsClosed() || Loop;

    // A ring samples one point more and drops it: it repeats the start, or is the open
    // spline's end that the ring skips.
    std::vector<Vector3> points = spline.GetSplinePoints(closed ? WaypointsNumber + 1 : WaypointsNumber);
    // With WaypointsNumber at 4, a ring samples 5 points and keeps 4; the closing leg comes from
    // the links, not from a repeated point.
    if (closed) points.pop_back();
    RebuildFromPoints(points, closed);
}

void WaypointsModule::RebuildFromPoints(const std::vector<Vector3>& points, bool closed) {
    _loop = closed;
    UpdateWaypoints(points);
    if (_waypoints.empty()) return;

    _first = _waypoints.front();
    _last = _waypoints.back();
    // Both outer links are written even when null, because reused objects carry old ones: after
    // shrinking from 5 to 3, waypoint 2 still points to the dropped waypoint 3 until here.
    _first->Previous = _loop ? _last : nullptr;
    _last->Next = _loop ? _first : nullptr;

    // Offsets come from the unshifted positions, so compute them all before moving any.
    std::vector<Vector3> offsets(_waypoints.size());
    for (size_t i = 0; i < _waypoints.size(); ++i) {
        const Vector3 direction = TravelDirection(*_waypoints[i]);
        // A zero direction gives no heading to rotate Shift into, so such a waypoint keeps its
        // sampled place.
        if (direction != Vector3::zero()) offsets[i] = Quaternion::LookRotation(direction, Vector3::up()) * Shift;
    }
    for (size_t i = 0; i < _waypoints.size(); ++i) {
        _waypoints[i]->Position += offsets[i];
        _waypoints[i]->Number = static_cast<int>(i);
    }

    // Measured after the shift, so distances belong to the moved path. A square ring of side 10
    // gets 0, 10, 20 and 30 with length 40; the same points as an open path stop at 30.
    _pathLength = 0.0f;
    for (Waypoint* waypoint : _waypoints) {
        waypoint->DistancePosition = _pathLength;
        if (!waypoint->Next) break;
        _pathLength += (waypoint->Position - waypoint->Next->Position).magnitude();
    }
}

// Entry i is the same object after every rebuild. The first Previous and last Next are left
// untouched, so the links are complete only once RebuildFromPoints has set them.
void WaypointsModule::UpdateWaypoints(const std::vector<Vector3>& points) {
    while (_created.size() < points.size()) _created.push_back(std::make_unique<Waypoint>());
    _waypoints.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        Waypoint& waypoint = *_created[i];
        _waypoints[i] = &waypoint;
        waypoint.Position = points[i];
        if (i + 1 < points.size()) waypoint.Next = _created[i + 1].get();
        if (i > 0) waypoint.Previous = _created[i - 1].get();
    }
}

float WaypointsModule::NormalizeDistancePosition(float distancePosition) const {
    const float length = _pathLength;
    if (_loop) {
        // A ring of zero length has one place only; fmod by zero would give NaN.
        if (!(length > 0.0f)) return 0.0f;
        // fmod keeps the sign of its first argument: on a ring of length 40, 45 gives 5, while -5
        // stays -5 and is raised to 35.
        float r = std::fmod(distancePosition, length);
        while (r < 0.0f) r += length;
        return r;
    }
    if (distancePosition < 0.0f) return 0.0f;
    if (distancePosition > length) return length;
    return distancePosition;
}

WaypointPair WaypointsModule::GetWaypointsAtDistance(float distancePosition) const {
    if (_waypoints.empty()) return {};
    const float d = NormalizeDistancePosition(distancePosition);
    for (Waypoint* waypoint : _waypoints) {
        // The test is strict, so a distance exactly on a waypoint selects the segment starting
        // there: with waypoints 10 apart, 10 gives {1;2}. The first waypoint lies at 0 and cannot
        // match a normalized distance.
        if (waypoint->DistancePosition > d) return {waypoint->Previous, waypoint};
    }
    // Reached past the last waypoint's distance: the closing leg on a ring, or the last waypoint
    // with a null InFront on an open path.
    return {_last, _last->Next};
}

// Part 1 wraps to the start of a ring but gives the end of an open path.
WaypointPair WaypointsModule::GetWaypointsAtPart(float part) const { return GetWaypointsAtDistance(_pathLength * part); }

Vector3 WaypointsModule::GetPointAtDistance(float distancePosition) const {
    if (_waypoints.empty()) return Vector3::zero();
    const float d = NormalizeDistancePosition(distancePosition);
    const WaypointPair pair = GetWaypointsAtDistance(d);
    if (!pair.Behind && !pair.InFront) return Vector3::zero();
    if (!pair.Behind) return pair.InFront->Position;
    if (!pair.InFront) return pair.Behind->Position;
    const float between = pair.DistanceBetween();
    // Coincident waypoints: stay on the first rather than divide by zero.
    float s = between > 0.0f ? (d - pair.Behind->DistancePosition) / between : 0.0f;
    // With waypoints 10 apart, distance 13 gives 0.3 of the leg from 10 to 20. The clamp absorbs
    // rounding between the summed distances and the single leg's length.
    s = s < 0.0f ? 0.0f : (s > 1.0f ? 1.0f : s);
    return pair.Behind->Position + (pair.InFront->Position - pair.Behind->Position) * s;
}

// On an empty path the range is 0 to -1, and the ranged overload returns null before using it.
// Among equally near waypoints the lowest index wins.
Waypoint* WaypointsModule::GetClosestWaypoint(Vector3 position) const {
    return GetClosestWaypoint(position, 0, static_cast<int>(_waypoints.size()) - 1);
}

Waypoint* WaypointsModule::GetClosestWaypoint(const Transform& transform) const {
    return GetClosestWaypoint(transform.position());
}
