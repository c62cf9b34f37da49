#include "game/race/BikeBalance.h"

#include <algorithm>
#include <cmath>

#include "game/race/VehicleControl.h"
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
    b.Field("maxLean", &BikeBalance::maxLean)
        .Field("stiffness", &BikeBalance::stiffness)
        .Field("damping", &BikeBalance::damping)
        .Field("maxAngularAcceleration", &BikeBalance::maxAngularAcceleration);
}

float BikeBalance::TargetLean(float speed, float steerDegrees, float wheelbase, float maxLeanDegrees) {
    if (!(wheelbase > 0.0f)) return 0.0f;
    const float curvature = std::tan(steerDegrees * Mathf::Deg2Rad) / wheelbase;
    const float lean = std::atan(speed * speed * curvature / kGravity) * Mathf::Rad2Deg;
    return Mathf::Clamp(lean, -maxLeanDegrees, maxLeanDegrees);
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
    VehicleControl* vehicle = GetComponent<VehicleControl>();
    Rigidbody* body = GetComponent<Rigidbody>();
    target_ = 0.0f;
    if (!vehicle || !body || body->isKinematic || vehicle->wheels.size() != 2) return;
    WheelComponent& front = vehicle->wheels[0];
    const WheelComponent& rear = vehicle->wheels[1];
    if (!front.collider || !rear.collider) return;
    WheelHit frontHit, rearHit;
    const bool frontDown = front.collider->GetGroundHit(frontHit);
    const bool rearDown = rear.collider->GetGroundHit(rearHit);
    if (!frontDown && !rearDown) return;

    const Heading heading = FlatHeading(*transform());
    const float speed = Vector3::Dot(body->velocity(), heading.forward);
    const float wheelbase = std::fabs(front.startPos.z - rear.startPos.z) * transform()->lossyScale().z;
    // No rider turns tighter than the deepest lean can balance: the front wheel is held within
    // that lock, so the tyres never pull harder than gravity can answer.
    const float lock = SteerLimit(std::fabs(speed), wheelbase, maxLean);
    front.collider->steerAngle = Mathf::Clamp(front.collider->steerAngle, -lock, lock);
    // Riding backwards the same steering turns the other way; the lean follows the turn.
    target_ = TargetLean(std::fabs(speed), front.collider->steerAngle, wheelbase, maxLean) * (speed < 0.0f ? -1.0f : 1.0f);

    // A turn about the body's forward axis by a negative angle tips its top to the right.
    const Vector3 axis = transform()->forward();
    const float leanRate = -Vector3::Dot(body->angularVelocity(), axis);
    const float error = (target_ - lean()) * Mathf::Deg2Rad;
    const float towardTarget = Mathf::Clamp(error * stiffness - leanRate * damping, -maxAngularAcceleration, maxAngularAcceleration);
    // The tyres hold the contact line, so the bike rolls about it, not about its centre of mass:
    // the inertia to overcome is the body's own plus its mass at the height above that line.
    const Vector3 ground = frontDown && rearDown ? (frontHit.point + rearHit.point) * 0.5f : (frontDown ? frontHit.point : rearHit.point);
    const float height = std::max(0.0f, Vector3::Dot(body->worldCenterOfMass() - ground, transform()->up()));
    const float inertia = body->inertiaTensor().z + body->mass * height * height;
    // Gravity tips a leaning bike further over and the turn's pull throws it outward; the assist
    // answers both, so what is left to steer the lean is the spring toward the target alone.
    const float leanRadians = lean() * Mathf::Deg2Rad;
    const float pull = speed * Vector3::Dot(body->angularVelocity(), Vector3::up());
    const float tipping = body->mass * height * (kGravity * std::sin(leanRadians) - pull * std::cos(leanRadians));
    body->AddTorque(axis * -(towardTarget * inertia - tipping), ForceMode::Force);
}
