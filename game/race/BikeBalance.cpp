#include "game/race/BikeBalance.h"

#include <algorithm>
#include <cmath>

#include "game/race/VehicleControl.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

namespace {
constexpr float kGravity = 9.81f;

/// The body's forward direction laid flat, and the flat right-hand side of it.
struct Heading {
    Vector3 forward;
    Vector3 right;
};

Heading FlatHeading(const Transform& pose) {
    Vector3 forward = pose.forward();
    forward.y = 0.0f;
    if (forward.sqrMagnitude() < 1e-6f) forward = Vector3(0.0f, 0.0f, 1.0f);
    forward = forward.normalized();
    return {forward, Vector3::Cross(Vector3::up(), forward)};
}
}  // namespace

void BikeBalance::Bind(TypeBinder<BikeBalance>& b) {
    b.Field("maxLean", &BikeBalance::maxLean, 0, 80)
        .Field("maxLeanRate", &BikeBalance::maxLeanRate, 0, 1000)
        .Field("tyreSlip", &BikeBalance::tyreSlip, 0, 20)
        .Field("stiffness", &BikeBalance::stiffness, 0, 1000000.0)
        .Field("damping", &BikeBalance::damping, 0, 1000000.0)
        .Field("maxAngularAcceleration", &BikeBalance::maxAngularAcceleration, 0, 10000);
}

float BikeBalance::BalancedLean(float lateralAcceleration, float maxLeanDegrees) {
    return Mathf::Clamp(std::atan(lateralAcceleration / kGravity) * Mathf::Rad2Deg, -maxLeanDegrees, maxLeanDegrees);
}

float BikeBalance::AgreedPull(float steered, float turning) {
    if (steered * turning <= 0.0f) return 0.0f;
    return std::fabs(steered) < std::fabs(turning) ? steered : turning;
}

float BikeBalance::SteerLimit(float speed, float wheelbase, float maxLeanDegrees) {
    const float most = kGravity * std::tan(maxLeanDegrees * Mathf::Deg2Rad);
    if (!(wheelbase > 0.0f) || speed * speed * 1e-3f < 1e-6f) return 90.0f;
    return std::atan(most * wheelbase / (speed * speed)) * Mathf::Rad2Deg;
}

float BikeBalance::lean() const {
    const Vector3 up = transform()->up();
    const Heading heading = FlatHeading(*transform());
    return std::atan2(Vector3::Dot(up, heading.right), Vector3::Dot(up, Vector3::up())) * Mathf::Rad2Deg;
}

void BikeBalance::FixedUpdate() {
    VehicleControl* vehicle = vehicle_.Get(*this);
    Rigidbody* body = body_.Get(*this);
    if (!vehicle || !body || body->isKinematic || vehicle->wheels.size() != 2) return;
    WheelComponent& front = vehicle->wheels[0];
    const WheelComponent& rear = vehicle->wheels[1];
    if (!front.collider || !rear.collider) return;
    WheelHit frontHit, rearHit;
    const bool frontDown = front.collider->GetGroundHit(frontHit);
    const bool rearDown = rear.collider->GetGroundHit(rearHit);
    const bool grounded = frontDown || rearDown;

    const Heading heading = FlatHeading(*transform());
    const float speed = Vector3::Dot(body->velocity(), heading.forward);
    const float wheelbase = std::fabs(front.startPos.z - rear.startPos.z) * transform()->lossyScale().z;
    // No rider turns tighter than the deepest lean can balance: the front wheel's angle bends
    // smoothly into that lock (a small turn of the wheel steers as on a car, a full one leans the
    // bike right over), so the tyres never pull harder than gravity can answer.
    // The tyres turn the bike only as they slip sideways: the lock leaves room for that slip angle
    // on top of the turn's own angle, or at speed the tyres could never pull the deepest lean's turn.
    const float slipAngle = std::atan(tyreSlip / std::max(std::fabs(speed), 1.0f)) * Mathf::Rad2Deg;
    const float lock = SteerLimit(std::fabs(speed), wheelbase, maxLean) + slipAngle;
    front.collider->steerAngle = lock * std::tanh(front.collider->steerAngle / lock);
    // The lean at which gravity balances the turn: the part of it that both the front wheel
    // steers (v² · tan(steer) / wheelbase; riding backwards the same steering turns the other way)
    // and the bike really makes (v · yaw rate). Leaning for the steered turn alone held the bike
    // over while its tyres had not yet turned it, and the assist then pushed it outward; leaning
    // for the yaw alone leaned it into a sliding back wheel. No faster than a rider would throw
    // the bike over; in the air, upright, to land on both wheels.
    const float steered = speed * std::fabs(speed) * std::tan(front.collider->steerAngle * Mathf::Deg2Rad) / wheelbase;
    const float turning = speed * Vector3::Dot(body->angularVelocity(), Vector3::up());
    const float wanted = grounded ? BalancedLean(AgreedPull(steered, turning), maxLean) : 0.0f;
    target_ = Mathf::MoveTowards(target_, wanted, maxLeanRate * Time::deltaTime());

    // A turn about the body's forward axis by a negative angle tips its top to the right.
    const Vector3 axis = transform()->forward();
    const float leanRate = -Vector3::Dot(body->angularVelocity(), axis);
    const float leanRadians = lean() * Mathf::Deg2Rad;
    const float error = target_ * Mathf::Deg2Rad - leanRadians;
    const float towardTarget = Mathf::Clamp(error * stiffness - leanRate * damping, -maxAngularAcceleration, maxAngularAcceleration);
    if (!grounded) {
        body->AddTorque(axis * -towardTarget, ForceMode::Acceleration);
        return;
    }
    // A bike rolls about the line its tyres touch, not about its centre of mass: the assist turns
    // it about that line (a torque and the push on the centre of mass that goes with it), so the
    // tyres are not asked to hold the contact in place against it. Gravity tips a leaning bike
    // further over and the turn's pull throws it outward; the assist answers both, and what is
    // left to steer the lean is the spring toward the target alone.
    const Vector3 ground = frontDown && rearDown ? (frontHit.point + rearHit.point) * 0.5f : (frontDown ? frontHit.point : rearHit.point);
    const float height = std::max(0.0f, Vector3::Dot(body->worldCenterOfMass() - ground, transform()->up()));
    const float aboutContact = body->inertiaTensor().z + body->mass * height * height;
    const float pull = speed * Vector3::Dot(body->angularVelocity(), Vector3::up());
    const float tipping = body->mass * height * (kGravity * std::sin(leanRadians) - pull * std::cos(leanRadians));
    const float leanAcceleration = towardTarget - tipping / aboutContact;
    body->AddTorque(axis * (-leanAcceleration * body->inertiaTensor().z), ForceMode::Force);
    const Vector3 side = Vector3::Cross(transform()->up(), axis);
    body->AddForce(side * (body->mass * height * leanAcceleration), ForceMode::Force);
}
