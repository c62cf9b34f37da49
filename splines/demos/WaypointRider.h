#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
}
class SplineFormer;
class Waypoint;

/// Rides its object along a former's waypoint path at a signed speed, leg by leg: a positive
/// speed towards each waypoint's Next, zero or negative towards its Previous. It only places the
/// object; it never rotates it.
class WaypointRider : public platform::Behaviour {
    CURVED_COMPONENT(WaypointRider, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<WaypointRider>& b);

    ::SplineFormer* SplineFormer() const { return _splineFormer.get(); }
    /// Another former attaches the rider to its path again; the same one changes nothing.
    void SetSplineFormer(::SplineFormer* former);
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// The far end of the current leg: the current waypoint's Next for a positive speed, else its
    /// Previous; null when detached.
    Waypoint* NextWaypoint() const;
    Waypoint* CurrentWaypoint() const { return _currentWaypoint; }
    float PartToNextNode() const { return _partToNextNode; }

    /// Attaches the rider to the waypoint nearest to it and measures how far along the onward
    /// leg it stands; it does not move the rider.
    void Initialize();
    /// One frame of riding over `deltaTime` seconds.
    void Ride(float deltaTime);

    void Start() override;
    void Update() override;

    platform::Ref<::SplineFormer> _splineFormer;
    float _speed = 0.0f;

private:
    /// Turns the leg round when the speed changes sign, keeping the rider where it is.
    void Reanchor();
    bool PathUsable() const;

    Waypoint* _currentWaypoint = nullptr;
    float _partToNextNode = 0.0f;
    float _lastSpeed = 0.0f;
};
