/*
 * Drives a kart in physics steps: throttle and steering values come from the input axes or from
 * the bot, and one shared block turns them into a push, a turn and an engine pitch. Start finds
 * the road and draws the kart's handicap. Each step then looks up the nearest waypoint first,
 * because both the bot's first target and the respawn depend on it. The bot keeps its place on the
 * path in two waypoint pointers and eases the same two axis values the player would set. Without
 * waypoints a step does nothing.
 */
#include "splines/demos/KartScript.h"

#include <cmath>
#include <limits>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"
#include "splines/former/SplineFormer.h"

using namespace platform;

namespace Curvato::Demos::Scripts {


namespace {

constexpr const char* kRoadName = "Road";
constexpr float kRespawnDepth = -15.0f;
constexpr float kRespawnLift = 5.0f;
constexpr float kTurnDegreesPerSecond = 180.0f;
constexpr float kArrivalDistance = 2.0f;
constexpr float kSteerDeadZone = 15.0f;
constexpr float kThrottleCone = 60.0f;
constexpr float kWobbleCone = 30.0f;
constexpr float kEnginePitchScale = 8.0f;

/// The signed yaw, in (-180, 180], of the shortest turn from `forward` to `direction`.
float YawTowards(Vector3 forward, Vector3 direction) {
    // The Euler angle comes as 0 to 360, so a slight left turn reads as 350 and becomes -10, while
    // 180 stays 180. Callers rely on the sign: positive means turn right.
    float yaw = Quaternion::FromToRotation(forward, direction).eulerAngles().y;
    if (yaw > 180.0f) yaw -= 360.0f;
    return yaw;
}

}  // namespace

void KartScript::Bind(TypeBinder<KartScript>& b) {
    b.Field("controlType", &KartScript::controlType).Field("_maxSpeed", &KartScript::_maxSpeed, 0, 200);
}

void KartScript::Start() {
    GameObject* road = GameObject::Find(kRoadName);
    _splineFormer = road ? road->GetComponent<::SplineFormer>() : nullptr;
    _random = Random::Shared().value();
    // A kart with nothing to drive along stays put; say once which road it looked for.
    if (!_splineFormer) {
        LogError("KartScript on '" + gameObject()->name + "': no scene object named \"" + kRoadName +
                 "\" with a SplineFormer; the kart stays put");
    } else if (!RoadWaypoints()) {
        LogError("KartScript on '" + gameObject()->name + "': the road \"" + kRoadName +
                 "\" has no waypoints; the kart stays put");
    }
}

// Folds a missing road, a missing module and an empty list into one null, so callers that pass
// this check may use front() freely. The result points at the module's own list and is fetched
// anew for each use, not stored.
const std::vector<Waypoint*>* KartScript::RoadWaypoints() const {
    const ::SplineFormer* road = _splineFormer.get();
    if (!road || !road->WaypointsModule || road->WaypointsModule->Waypoints().empty()) return nullptr;
    return &road->WaypointsModule->Waypoints();
}

Waypoint* KartScript::GetClosest() const {
    const std::vector<Waypoint*>* waypoints = RoadWaypoints();
    if (!waypoints) return nullptr;
    const Vector3 position = transform()->position();
    Waypoint* closest = nullptr;
    // Starting at infinity lets the first waypoint at a finite distance win without a special
    // case.
    float best = std::numeric_limits<float>::infinity();
    for (Waypoint* waypoint : *waypoints) {
        const float distance = Vector3::Distance(position, waypoint->Position);
        if (distance < best) {
            best = distance;
            closest = waypoint;
        }
    }
    return closest;
}

void KartScript::FixedUpdate() {
    const std::vector<Waypoint*>* waypoints = RoadWaypoints();
    if (!waypoints) return;
    const float dt = Time::deltaTime();

    // Must precede the switch: BotStep reads this as its starting waypoint, also when a player's
    // kart is handed to a bot in mid-race.
    _closestNode = GetClosest();
    switch (controlType) {
        case ControlType::Player:
            _accelerateAxis = Input::GetAxis("Vertical");
            _turnAxis = Input::GetAxis("Horizontal");
            break;
        case ControlType::Bot:
            // May change _maxSpeed as well as both axes, so it has to run before the speed test
            // below.
            BotStep(dt, *waypoints);
            break;
    }

    Rigidbody* body = GetComponent<Rigidbody>();
    const float speed = body ? body->velocity().magnitude() : 0.0f;
    if (body && _maxSpeed > speed) {
        // The handicap weakens the push: the factor is 500 for _random 0 and 400 for 1. In a 0.02
        // s step at full throttle that gives an acceleration of 10 or 8, whatever the body's mass.
        body->AddRelativeForce({0.0f, 0.0f, _accelerateAxis * dt * (500.0f - 100.0f * _random)}, ForceMode::Acceleration);
    }
    // At full steering a 0.02 s step turns the kart by 3.6 degrees, even when it stands still.
    transform()->Rotate(Vector3(0.0f, kTurnDegreesPerSecond * _turnAxis * dt, 0.0f));

    if (transform()->position().y < kRespawnDepth) {
        // Only the position is set here; rotation and velocity stay as they were. The waypoint is
        // the one nearest before this step's turn and push.
        transform()->SetPosition(_closestNode->Position + Vector3(0.0f, kRespawnLift, 0.0f));
    }
    AudioSource* engine = GetComponent<AudioSource>();
    // Half of the top speed gives pitch 4. The check on _maxSpeed keeps the division from meeting
    // zero.
    if (engine && _maxSpeed > 0.0f) engine->SetPitch(speed / _maxSpeed * kEnginePitchScale);
}

void KartScript::BotStep(float dt, const std::vector<Waypoint*>& waypoints) {
    Waypoint* first = waypoints.front();
    // Runs on the bot's first step only; afterwards progress is tracked by arrivals, not by which
    // waypoint is nearest.
    if (!_currentNode) _currentNode = _closestNode;
    if (!_nextNode) _nextNode = _currentNode->Next ? _currentNode->Next : first;

    const Vector3 position = transform()->position();
    // At most one waypoint is passed per step. A waypoint without a Next leads back to the first,
    // so the bot laps endlessly.
    if (Vector3::Distance(position, _nextNode->Position) < kArrivalDistance) {
        _currentNode = _nextNode;
        _nextNode = _nextNode->Next ? _nextNode->Next : first;
    }

    // Aim from halfway between the last waypoint reached and the kart: the bot cuts corners a
    // little instead of zig-zagging from waypoint to waypoint.
    const Vector3 aim = _nextNode->Position - (_currentNode->Position + position) / 2.0f;
    const float yaw = YawTowards(transform()->forward(), aim);

    // Each step closes a share dt of the gap to full lock: from 0 at 0.02 s the wheel moves to
    // 0.02, then to 0.0396. The clamp stops a long step from overshooting. Within 15 degrees of
    // the aim neither branch runs and the wheel keeps its last value.
    const float steer = Mathf::Clamp(dt, 0.0f, 1.0f);
    if (yaw > kSteerDeadZone) {
        _turnAxis += steer * (1.0f - _turnAxis);
    } else if (yaw < -kSteerDeadZone) {
        _turnAxis += steer * (-1.0f - _turnAxis);
    }

    // A target 60 degrees or more off the nose lets the throttle fall towards 0, so the kart slows
    // for sharp bends. Throttle eases three times as fast as steering.
    const float throttleTarget = std::fabs(yaw) < kThrottleCone ? 1.0f : 0.0f;
    _accelerateAxis += Mathf::Clamp(3.0f * dt, 0.0f, 1.0f) * (throttleTarget - _accelerateAxis);

    // Replaces the value set in the scene with one from 11 to 12, so a high _random costs top
    // speed as well as push.
    _maxSpeed = 12.0f - _random;

    // Near standstill at full throttle a slow wobble shakes a bot loose from a wall it faces.
    if (std::fabs(yaw) < kWobbleCone && std::fabs(_accelerateAxis) > 0.95f) {
        constexpr float kTwoPi = 6.2831853f;
        const float wobble = std::cos(Time::timeSinceLevelLoad() * 0.001f + kTwoPi * _random);
        const Rigidbody* body = GetComponent<Rigidbody>();
        const float speed = body ? body->velocity().magnitude() : 0.0f;
        // The wobble fades out as the kart gets moving: at throttle 1 the weight is 1 at rest, 0.5
        // at speed 0.25 and 0 from speed 0.5 on, where steering is left alone.
        const float weight = Mathf::Clamp(std::fabs(_accelerateAxis) - 2.0f * speed, 0.0f, 1.0f);
        _turnAxis += (wobble - _turnAxis) * weight;
    }
}

}  // namespace Curvato::Demos::Scripts
