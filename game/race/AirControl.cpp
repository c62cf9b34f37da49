/*
 * Applies a levelling and damping torque in each physics step in which neither the body nor a
 * wheel touches anything. The contact callbacks raise a flag that the next step reads and clears,
 * so a lasting contact has to raise it again each time. Spin about the vertical is left out of the
 * correction.
 */
#include "game/race/AirControl.h"

#include <algorithm>
#include <cmath>

#include "game/race/VehicleControl.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void AirControl::Bind(TypeBinder<AirControl>& b) {
    b.Field("levelling", &AirControl::levelling, 0, 100)
        .Field("damping", &AirControl::damping, 0, 100)
        .Field("maxAngularAcceleration", &AirControl::maxAngularAcceleration, 0, 1000);
}

void AirControl::OnCollisionEnter(const Collision&) { bodyTouching_ = true; }

void AirControl::OnCollisionStay(const Collision&) { bodyTouching_ = true; }

void AirControl::FixedUpdate() {
    VehicleControl* vehicle = vehicle_.Get(*this);
    Rigidbody* body = body_.Get(*this);
    const bool touching = bodyTouching_;
    bodyTouching_ = false;
    airborne_ = false;
    // An empty wheel list has to stop here, since none_of over no wheels is true and would count
    // the car as airborne.
    if (!vehicle || !body || body->isKinematic || vehicle->wheels.empty() || touching) return;
    airborne_ = std::none_of(vehicle->wheels.begin(), vehicle->wheels.end(), [](const WheelComponent& w) {
        return w.collider && w.collider->isGrounded();
    });
    if (!airborne_) return;

    const Vector3 level = Vector3::up();
    const Vector3 up = transform()->up();
    // Axis that turns the body's up onto level; its length is the sine of the tilt.
    const Vector3 axis = Vector3::Cross(up, level);
    const float sine = axis.magnitude();
    // Unlike the sine, this keeps growing past 90 degrees: at 120 the sine is back to 0.87 while
    // the tilt is 2.09 rad.
    const float tilt = std::atan2(sine, Vector3::Dot(up, level));
    // Level or exactly upside down leaves no usable axis, so only the damping acts.
    const Vector3 toLevel = sine > 1e-5f ? axis * (tilt / sine) : Vector3::zero();
    const Vector3 spin = body->angularVelocity();
    const Vector3 tumble = spin - level * Vector3::Dot(spin, level);
    Vector3 correction = toLevel * levelling - tumble * damping;
    const float size = correction.magnitude();
    // Scales the whole vector, which keeps its axis: 12 rad/s² against a limit of 6 is halved.
    if (size > maxAngularAcceleration) correction = correction * (maxAngularAcceleration / size);
    body->AddTorque(correction, ForceMode::Acceleration);
}
