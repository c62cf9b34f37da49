#include "splines/demos/WaypointRider.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/scene/TypeBinder.h"
#include "splines/former/SplineFormer.h"

using namespace platform;


void WaypointRider::Bind(TypeBinder<WaypointRider>& b) {
    b.Field("_splineFormer", &WaypointRider::_splineFormer)
        .Field("_speed", &WaypointRider::_speed, -1000, 1000)
        .Method("SetSpeed", &WaypointRider::SetSpeed);
}

void WaypointRider::SetSplineFormer(::SplineFormer* former) {
    if (_splineFormer.get() == former) return;
    _splineFormer = former;
    Initialize();
}

Waypoint* WaypointRider::NextWaypoint() const {
    if (!_currentWaypoint) return nullptr;
    return _speed > 0.0f ? _currentWaypoint->Next : _currentWaypoint->Previous;
}

bool WaypointRider::PathUsable() const {
    const ::SplineFormer* former = _splineFormer.get();
    return former && former->WaypointsModule && former->WaypointsModule->Enabled &&
           former->WaypointsModule->WaypointsNumber >= 2;
}

void WaypointRider::Initialize() {
    if (!PathUsable()) {
        _currentWaypoint = nullptr;
        return;
    }
    _currentWaypoint = _splineFormer->WaypointsModule->GetClosestWaypoint(*transform());
    if (!_currentWaypoint) return;
    // The fraction below is measured for this speed's direction, so the first frame must not
    // turn the leg round as if the speed had just changed sign.
    _lastSpeed = _speed;
    const Waypoint* onward = NextWaypoint();
    if (!onward) return;
    const Vector3 leg = onward->Position - _currentWaypoint->Position;
    const Vector3 along = Vector3::Project(transform()->position() - _currentWaypoint->Position, leg);
    if (Vector3::Dot(leg, along) > 0.0f) _partToNextNode = along.magnitude() / leg.magnitude();
}

void WaypointRider::Start() { Initialize(); }

void WaypointRider::Update() { Ride(Time::deltaTime()); }

void WaypointRider::Reanchor() {
    Waypoint* anchor = nullptr;
    if (_speed > 0.0f) {
        anchor = _currentWaypoint->Previous;
    } else {
        anchor = _currentWaypoint->Next ? _currentWaypoint->Next : _currentWaypoint->Previous;
    }
    if (anchor) {
        _currentWaypoint = anchor;
        _partToNextNode = 1.0f - _partToNextNode;
    } else if (_partToNextNode >= 1.0f) {
        // Stopped at the first waypoint of an open path: set off from it.
        _partToNextNode = 0.0f;
    }
    // Otherwise the rider stood on the first waypoint with no leg behind it, so its fraction
    // already measures the leg it now rides: flipping it would throw the rider a leg ahead.
}

namespace {

/// Steps over legs of length zero (two waypoints on one spot): they take no time to ride. False
/// when the rider has to stop: at an open end (fraction 1) or on a ring that is all one spot.
bool SkipEmptyLegs(Waypoint*& current, Waypoint*& onward, float& part, bool forwards, size_t waypointCount) {
    size_t skipped = 0;
    while ((onward->Position - current->Position).sqrMagnitude() == 0.0f) {
        if (++skipped > waypointCount) return false;
        current = onward;
        onward = forwards ? current->Next : current->Previous;
        if (!onward) {
            part = 1.0f;
            return false;
        }
    }
    return true;
}

}  // namespace

void WaypointRider::Ride(float deltaTime) {
    if (!PathUsable() || !_currentWaypoint) return;
    if ((_speed > 0.0f) != (_lastSpeed > 0.0f)) Reanchor();
    _lastSpeed = _speed;

    Waypoint* onward = NextWaypoint();
    if (!onward) return;
    const bool forwards = _speed > 0.0f;
    const size_t waypointCount = _splineFormer->WaypointsModule->Waypoints().size();
    if ((onward->Position - _currentWaypoint->Position).sqrMagnitude() == 0.0f) {
        _partToNextNode = 0.0f;
        if (!SkipEmptyLegs(_currentWaypoint, onward, _partToNextNode, forwards, waypointCount)) return;
    }

    _partToNextNode += std::fabs(_speed) * deltaTime / (onward->Position - _currentWaypoint->Position).magnitude();
    // A frame passes at most one lap of legs (a stall or a leg of a hair's length would otherwise
    // walk the loop below for millions of steps); the overshoot's fraction is kept.
    const float mostLegs = static_cast<float>(waypointCount);
    if (!std::isfinite(_partToNextNode)) _partToNextNode = 0.0f;
    if (_partToNextNode > mostLegs) _partToNextNode = mostLegs + (_partToNextNode - std::floor(_partToNextNode));
    while (_partToNextNode > 1.0f) {
        _currentWaypoint = onward;
        onward = NextWaypoint();
        if (!onward) {
            _partToNextNode = 1.0f;
            return;
        }
        // The overshoot carries over as a fraction of the next leg, whatever its length.
        _partToNextNode -= 1.0f;
        if (!SkipEmptyLegs(_currentWaypoint, onward, _partToNextNode, forwards, waypointCount)) return;
    }
    const Vector3 from = _currentWaypoint->Position;
    transform()->SetPosition(from + (onward->Position - from) * _partToNextNode);
}
