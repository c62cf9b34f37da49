#include "game/race/AutoUpright.h"

#include <cmath>
#include <numbers>

#include "game/race/VehicleReset.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void AutoUpright::Bind(TypeBinder<AutoUpright>& b) {
    b.Field("tiltLimit", &AutoUpright::tiltLimit, 0, 180).Field("waitSeconds", &AutoUpright::waitSeconds, 0, 60);
}

void AutoUpright::FixedUpdate() {
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body || body->isKinematic) return;
    const float dt = Time::deltaTime();
    coolDown_ = std::fmax(coolDown_ - dt, 0.0f);
    const Transform& t = *transform();
    const float limit = std::cos(tiltLimit * std::numbers::pi_v<float> / 180.0f);
    overturned_ = t.up().y < limit ? overturned_ + dt : 0.0f;
    if (overturned_ <= waitSeconds || coolDown_ > 0.0f) return;
    // The heading is where the nose points across the ground; a car standing on its nose or
    // tail has none, and its roof shows the way instead.
    Vector3 heading = t.forward();
    if (heading.x * heading.x + heading.z * heading.z < 0.01f) heading = t.up() * -std::copysign(1.0f, heading.y);
    const float yaw = std::atan2(heading.x, heading.z) * 180.0f / std::numbers::pi_v<float>;
    ResetVehicleUpright(*body, yaw);
    coolDown_ = kVehicleResetCoolDown;
    overturned_ = 0.0f;
    ++resets_;
}
