#include "game/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/autopilot/LateralOffset.h"
#include "game/hazards/Hazard.h"
#include "game/race/SteeringWheel.h"
#include "game/race/VehicleCamera.h"
#include "game/race/VehicleControl.h"
#include "game/track/LevelRoad.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/math/Bounds.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

bool Autopilot::engageOnEveryLevel = false;

void Autopilot::Bind(TypeBinder<Autopilot>& b) {
    b.Field("engaged", &Autopilot::engaged)
        .Field("avoidHazards", &Autopilot::avoidHazards)
        .Field("camera", &Autopilot::camera)
        .Field("throttle", &Autopilot::throttle)
        .Field("brake", &Autopilot::brake)
        .Field("wheel", &Autopilot::wheel)
        .Field("steerLeft", &Autopilot::steerLeft)
        .Field("steerRight", &Autopilot::steerRight)
        .Field("resetButton", &Autopilot::resetButton)
        .Field("gearUp", &Autopilot::gearUp)
        .Field("gearDown", &Autopilot::gearDown)
        .Field("gameOverPanel", &Autopilot::gameOverPanel)
        .Field("cruiseSpeed", &Autopilot::cruiseSpeed, 1, 100)
        .Field("cornerGrip", &Autopilot::cornerGrip, 0.5, 30)
        .Field("braking", &Autopilot::braking, 0.5, 50)
        .Field("hazardMargin", &Autopilot::hazardMargin, 0, 20)
        .Field("jumpSpeed", &Autopilot::jumpSpeed, 0, 100);
}

namespace {

constexpr float kPathSpacing = 4.0f;
/// Half the width of a car, for the room it needs beside a hazard.
constexpr float kCarHalfWidth = 1.0f;
/// Below this speed with the throttle held, the car is not getting anywhere.
constexpr float kStuckSpeed = 1.0f;
constexpr float kStuckSeconds = 1.5f;
/// Between two taps on a shift button: the gearbox refuses a second shift within a second.
constexpr float kShiftSeconds = 1.1f;
constexpr float kBackOffSeconds = 1.2f;
/// A projection further than this from the previous answer is a jump (a reset, a fall): search
/// the whole path again.
constexpr float kLostDistance = 12.0f;

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

/// Right of a direction of travel on the ground (y up, z forward, x right).
Vector3 RightOf(Vector3 direction) { return {direction.z, 0.0f, -direction.x}; }

bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

void Autopilot::Start() { engaged = engaged || engageOnEveryLevel; }

void Autopilot::OnDisable() { controls_->ReleaseAll(); }

void Autopilot::DriveThrough(DrivingControls* controls) {
    controls_->ReleaseAll();
    controls_ = controls ? controls : &fingers_;
}

bool Autopilot::BuildPath() {
    road_ = LevelRoad::Of(*gameObject()->scene(), kPathSpacing);
    if (road_.line.size() < 2) return false;
    path_.Enabled = true;
    path_.RebuildFromPoints(road_.line, false);
    place_ = {};
    return true;
}

void Autopilot::Update() {
    if (!engaged) {
        controls_->ReleaseAll();
        return;
    }
    GameObject* car = camera ? camera->target.get() : nullptr;
    // Off the controls once the run is over either way: the finish hides them, a hazard shows its panel.
    if (!car || !Shown(throttle) || Shown(gameOverPanel)) {
        controls_->ReleaseAll();
        if (car && pathReady_ && !reported_) Report(Shown(gameOverPanel));
        return;
    }
    if (!pathReady_) pathReady_ = BuildPath();
    if (!pathReady_) return;
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) return;  // paused
    driven_ += dt;
    TrackHazards();
    Drive(*car, dt);
}

void Autopilot::Report(bool lost) {
    reported_ = true;
    char text[160];
    std::snprintf(text, sizeof text, "Autopilot: %s %s after %.1f s, %.0f m of %.0f m along the road, %d resets",
                  gameObject()->scene()->name().c_str(), lost ? "lost" : "finished", driven_, place_.PathDistance,
                  path_.PathLength(), resets_);
    Log(text);
}

Vector3 Autopilot::DirectionAt(float distance) const {
    const Vector3 ahead = Flat(path_.GetPointAtDistance(distance + 2.0f) - path_.GetPointAtDistance(distance - 2.0f));
    return ahead.sqrMagnitude() > 1e-6f ? ahead.normalized() : Vector3{1.0f, 0.0f, 0.0f};
}

float Autopilot::SafeSpeed(float along, float speed) const {
    float safe = cruiseSpeed;
    const float horizon = speed * speed / (2.0f * braking) + 30.0f;
    constexpr float kStep = 4.0f;
    for (float ahead = 0.0f; ahead <= horizon; ahead += kStep) {
        const float d = along + ahead;
        if (d > path_.PathLength()) break;
        const Vector3 before = DirectionAt(d - kStep);
        const Vector3 after = DirectionAt(d + kStep);
        const float turn = std::acos(std::clamp(Vector3::Dot(before, after), -1.0f, 1.0f));
        const float curvature = turn / (2.0f * kStep);
        if (curvature < 1e-4f) continue;
        const float inBend = std::sqrt(cornerGrip / curvature);
        // Slow enough now to brake down to the bend's speed by the time it comes.
        safe = std::min(safe, std::sqrt(inBend * inBend + 2.0f * braking * ahead));
    }
    const float gap = road_.GapAhead(along);
    if (gap >= 0.0f && gap < 80.0f) safe = std::max(safe, jumpSpeed);
    return safe;
}

void Autopilot::TrackHazards() {
    std::vector<HazardTrack> watched;
    for (Hazard* hazard : gameObject()->scene()->FindObjectsOfType<Hazard>()) {
        GameObject* object = hazard->gameObject();
        HazardTrack track{object, {}, 0.0f, {}};
        bool seen = false;
        for (const HazardTrack& before : hazards_) {
            if (before.object.get() == object) {
                track = before;
                seen = true;
            }
        }
        // What hits is its colliders, which may hang off a child (a pendulum's head).
        Bounds bounds(object->transform()->position(), Vector3{1.0f, 1.0f, 1.0f});
        bool first = true;
        for (const Collider* collider : object->GetComponentsInChildren<Collider>()) {
            const Bounds each = collider->bounds();
            if (first) bounds = each;
            bounds.Encapsulate(each.min());
            bounds.Encapsulate(each.max());
            first = false;
        }
        const Vector3 at = bounds.center;
        track.place = path_.GetPathIntersectionData(at, track.place);
        if (track.place.DistanceToPath > kLostDistance) track.place = path_.GetPathIntersectionData(at, PathIntersectionData{});
        track.along = track.place.PathDistance;
        const Vector3 right = RightOf(DirectionAt(track.along));
        const float across = Vector3::Dot(Flat(at - track.place.ClosestPoint), right);
        const float reach = std::fabs(bounds.extents.x * right.x) + std::fabs(bounds.extents.z * right.z);
        if (!seen) track.band = {across - reach, across + reach};
        track.band.from = std::min(track.band.from, across - reach);
        track.band.to = std::max(track.band.to, across + reach);
        watched.push_back(track);
    }
    hazards_ = std::move(watched);
}

float Autopilot::PassHazards(Vector3 carAt, float along, float speed, float& speedLimit) {
    const float edge = std::min(road_.HalfWidthAt(along), road_.HalfWidthAt(along + 20.0f)) - kCarHalfWidth - 0.3f;
    const LateralSpan road{-edge, edge};
    const float carAcross = Vector3::Dot(Flat(carAt - place_.ClosestPoint), RightOf(DirectionAt(along)));
    if (!avoidHazards) return 0.0f;

    // The next hazards ahead: the nearest one and any others within a car's swerve of it.
    struct Ahead {
        float distance;
        LateralSpan span;
    };
    std::vector<Ahead> ahead;
    const float window = 25.0f + 2.5f * speed;
    const float room = kCarHalfWidth + hazardMargin;
    for (const HazardTrack& track : hazards_) {
        const float distance = track.along - along;
        if (!track.object || distance < -4.0f || distance > window) continue;
        ahead.push_back({distance, {track.band.from - room, track.band.to + room}});
    }
    if (ahead.empty()) return ChooseLateralOffset(road, {}, offset_);
    const float nearest = std::min_element(ahead.begin(), ahead.end(), [](const Ahead& a, const Ahead& b) {
                              return a.distance < b.distance;
                          })->distance;
    std::vector<LateralSpan> blocked;
    for (const Ahead& each : ahead) {
        if (each.distance <= nearest + 15.0f) blocked.push_back(each.span);
    }
    const float wanted = ChooseLateralOffset(road, blocked, offset_);
    // A swerve of more than about a car's width per 15 m needs a slower car.
    const float swerve = std::fabs(wanted - carAcross);
    if (nearest > 0.0f && swerve > 1.0f) speedLimit = std::min(speedLimit, std::max(9.0f, 0.9f * nearest * 15.0f / (swerve * 10.0f)));
    return wanted;
}

void Autopilot::SteerBy(float amount) {
    amount = std::clamp(amount, -1.0f, 1.0f);
    if (wheel && wheel->gameObject()->activeInHierarchy()) {
        controls_->Steer(*wheel, amount);
        return;
    }
    // Left and right buttons only steer fully or not at all: pulse them so the car steers by
    // `amount` on average.
    steerBalance_ += amount;
    const bool right = steerBalance_ > 0.5f;
    const bool left = steerBalance_ < -0.5f;
    if (right) steerBalance_ -= 1.0f;
    if (left) steerBalance_ += 1.0f;
    if (steerRight) controls_->Hold(*steerRight, right);
    if (steerLeft) controls_->Hold(*steerLeft, left);
}

void Autopilot::ShiftByHand(float dt) {
    const VehicleControl* car = camera ? camera->vehicle() : nullptr;
    if (!car || car->carSetting.automaticGear) return;
    shiftWait_ = std::max(shiftWait_ - dt, 0.0f);
    if (shiftWait_ > 0.0f) return;
    const int topGear = static_cast<int>(car->carSetting.gears.size()) - 1;
    const GameObject* press = nullptr;
    if (car->gearbox.NeutralGear || car->gearbox.currentGear == 0) {
        press = gearUp.get();  // reverse goes through neutral on the way up
    } else if (car->engine.motorRPM > car->carSetting.shiftUpRPM && car->gearbox.currentGear < topGear) {
        press = gearUp.get();
    } else if (car->engine.motorRPM < car->carSetting.shiftDownRPM && car->gearbox.currentGear >= 2) {
        press = gearDown.get();
    }
    if (!press || !press->activeInHierarchy()) return;
    controls_->Tap(*press);
    shiftWait_ = kShiftSeconds;
}

bool Autopilot::Recover(GameObject& car, float speed, float dt) {
    const bool onItsSide = car.transform()->up().y < 0.5f;
    if (backingFor_ > 0.0f) {
        backingFor_ -= dt;
        return true;
    }
    const bool pushing = throttle && controls_->holding(*throttle);
    stuckFor_ = (pushing || onItsSide) && speed < kStuckSpeed ? stuckFor_ + dt : 0.0f;
    if (stuckFor_ < kStuckSeconds) return false;
    stuckFor_ = 0.0f;
    if (onItsSide || backOffs_ >= 2) {
        if (resetButton) controls_->Tap(*resetButton);
        ++resets_;
        backOffs_ = 0;
        return false;
    }
    // Against something: back away with the wheel turned the other way, then try again.
    ++backOffs_;
    backingFor_ = kBackOffSeconds;
    controls_->Hold(*throttle, false);
    if (brake) controls_->Hold(*brake, true);
    return true;
}

void Autopilot::Drive(GameObject& car, float dt) {
    const Vector3 at = car.transform()->position();
    const auto* body = car.GetComponent<Rigidbody>();
    const Vector3 velocity = body ? body->velocity() : Vector3::zero();
    const Vector3 heading = Flat(car.transform()->forward()).normalized();
    const float speed = Vector3::Dot(velocity, heading);

    // The previous answer keeps the search near where the car was; a jump starts a fresh one.
    place_ = path_.GetPathIntersectionData(at, place_);
    if (place_.DistanceToPath > kLostDistance) place_ = path_.GetPathIntersectionData(at, PathIntersectionData{});
    const float along = place_.PathDistance;

    if (Recover(car, std::fabs(speed), dt)) {
        // Backing with the wheel turned away from the road swings the nose towards it.
        SteerBy(Vector3::Dot(place_.VectorToPath, RightOf(heading)) > 0.0f ? -1.0f : 1.0f);
        return;
    }

    ShiftByHand(dt);
    float speedLimit = SafeSpeed(along, std::max(speed, 0.0f));
    const float wanted = PassHazards(at, along, std::max(speed, 0.0f), speedLimit);
    // Ease across rather than jump, about 3 m per second.
    offset_ += std::clamp(wanted - offset_, -3.0f * dt, 3.0f * dt);

    const float lookAhead = std::clamp(6.0f + 0.6f * std::max(speed, 0.0f), 8.0f, 28.0f);
    const float aimAlong = std::min(along + lookAhead, path_.PathLength());
    Vector3 aim = path_.GetPointAtDistance(aimAlong) + RightOf(DirectionAt(aimAlong)) * offset_;
    if (aimAlong >= path_.PathLength()) aim = aim + DirectionAt(aimAlong) * (along + lookAhead - aimAlong);
    const Vector3 toAim = Flat(aim - at);
    // Positive: the aim lies to the left of the heading.
    const float turn = std::atan2(heading.x * toAim.z - heading.z * toAim.x, Vector3::Dot(heading, toAim));
    SteerBy(-2.5f * turn);

    const bool faster = speed < speedLimit - 0.5f;
    const bool slower = speed > speedLimit + 1.5f;
    controls_->Hold(*throttle, faster);
    if (brake) controls_->Hold(*brake, slower);
}
