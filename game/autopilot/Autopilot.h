#pragma once

#include <memory>
#include <vector>

#include "game/autopilot/LateralOffset.h"
#include "game/autopilot/OnScreenControls.h"
#include "game/track/LevelRoad.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "splines/path/PathIntersectionData.h"
#include "splines/path/WaypointsModule.h"

namespace platform {
template <class T>
class TypeBinder;
class GameObject;
}  // namespace platform

class SteeringWheel;
class VehicleCamera;

/// A driver for the level's car that uses only the on-screen controls. It follows a waypoint path
/// along the road, aims at a point further ahead the faster it goes, brakes before bends it could
/// not take at its speed, moves across the road to pass hazards (moving ones clear of all the
/// road they have been seen to sweep),
/// and when the car is stuck backs off, or presses Reset when it lies on its side or roof.
/// Part of the level kit and idle unless engaged; the game's --autopilot switch engages it on
/// every level.
class Autopilot : public platform::Behaviour {
    CURVED_COMPONENT(Autopilot, platform::Behaviour)
    static void Bind(platform::TypeBinder<Autopilot>& b);

    /// Engages the autopilot of every level that starts from now on.
    static bool engageOnEveryLevel;

    bool engaged = false;
    /// Pass hazards; a driver that should keep to the centre line turns it off.
    bool avoidHazards = true;
    platform::Ref<VehicleCamera> camera;
    platform::Ref<platform::GameObject> throttle;
    platform::Ref<platform::GameObject> brake;
    platform::Ref<SteeringWheel> wheel;
    platform::Ref<platform::GameObject> steerLeft;
    platform::Ref<platform::GameObject> steerRight;
    platform::Ref<platform::GameObject> resetButton;
    /// The manual gearbox's shift buttons; with the automatic gearbox they are not used.
    platform::Ref<platform::GameObject> gearUp;
    platform::Ref<platform::GameObject> gearDown;
    /// While it shows, the run is over and the fingers stay off the controls.
    platform::Ref<platform::GameObject> gameOverPanel;
    /// Top speed on the straight, m/s.
    float cruiseSpeed = 24.0f;
    /// Sideways acceleration it allows itself in a bend, and the deceleration it plans to brake with (m/s²).
    float cornerGrip = 4.5f;
    float braking = 6.0f;
    /// Room kept between the car's side and a hazard, metres.
    float hazardMargin = 0.9f;
    /// Never slower than this on the way to a gap in the road, so the car clears it (m/s).
    float jumpSpeed = 17.0f;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// Seconds driven since it took the wheel.
    float drivenSeconds() const { return driven_; }
    /// Times it pressed Reset.
    int resets() const { return resets_; }
    /// Metres right of the road's centre it is steering for now.
    float lateralOffset() const { return offset_; }
    /// Drives through other hands than the on-screen fingers (null: the fingers again). The
    /// hands must outlive the autopilot or be handed back first.
    void DriveThrough(DrivingControls* controls);

private:
    /// A hazard as watched since the level started: where it is along the road and the band
    /// across the road it has swept so far (a moving one slides, rolls or swings within it).
    struct HazardTrack {
        platform::Ref<platform::GameObject> object;
        PathIntersectionData place;
        float along = 0.0f;
        LateralSpan band;
    };

    bool BuildPath();
    /// One log line when the run is over: finished or lost, time and distance.
    void Report(bool lost);
    void Drive(platform::GameObject& car, float dt);
    /// The path's direction at a distance along it (unit, on the ground plane).
    platform::Vector3 DirectionAt(float distance) const;
    /// The speed it may have now so that it can take every bend within braking distance, and
    /// jump the next gap.
    float SafeSpeed(float along, float speed) const;
    /// The offset across the road that passes the next hazards; also slows for a late swerve.
    float PassHazards(platform::Vector3 carAt, float along, float speed, float& speedLimit);
    void TrackHazards();
    void SteerBy(float amount);
    /// Backs off or resets when the car has not moved for a while; true while it does.
    bool Recover(platform::GameObject& car, float speed, float dt);
    /// With the manual gearbox, taps the shift buttons as a driver shifts: out of neutral into
    /// first, up past the gearbox's shift-up revs, down below its shift-down revs.
    void ShiftByHand(float dt);

    OnScreenControls fingers_{9001};
    DrivingControls* controls_ = &fingers_;
    WaypointsModule path_;
    PathIntersectionData place_;
    LevelRoad road_;
    bool pathReady_ = false;
    bool reported_ = false;
    float offset_ = 0.0f;
    float driven_ = 0.0f;
    float stuckFor_ = 0.0f;
    float backingFor_ = 0.0f;
    int backOffs_ = 0;
    float shiftWait_ = 0.0f;  // seconds before the next tap on a shift button
    int resets_ = 0;
    float steerBalance_ = 0.0f;
    std::vector<HazardTrack> hazards_;
};
