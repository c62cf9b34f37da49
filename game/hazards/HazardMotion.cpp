/*
 * Moves a hazard by recomputing its pose from the start pose at each physics step. Start records
 * that pose, FixedUpdate adds up the time, and PoseAt passes the swing to the derived class's
 * Pose. Offsets never build on the previous step, so rounding in the pose does not pile up.
 */
#include "game/hazards/HazardMotion.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void HazardMotion::Bind(TypeBinder<HazardMotion>& b) {
    b.Field("period", &HazardMotion::period, 0.1, 600).Field("phase", &HazardMotion::phase, 0, 1);
}

float HazardMotion::SwingAt(float seconds) const {
    if (period <= 0.0f) return 0.0f;
    // With period 3 and phase 0.25, second 0 gives sin(π/2) = 1, one end of the motion.
    return std::sin(6.2831853f * (seconds / period + phase));
}

void HazardMotion::PoseAt(float seconds, Vector3& position, Quaternion& rotation) const {
    // Pose changes these two in place, so they must hold the start pose before it is called.
    position = startPosition_;
    rotation = startRotation_;
    Pose(SwingAt(seconds), position, rotation);
}

void HazardMotion::Start() {
    startPosition_ = transform()->position();
    startRotation_ = transform()->rotation();
    elapsed_ = 0.0f;
    Vector3 position;
    Quaternion rotation;
    PoseAt(0.0f, position, rotation);
    // Placed at once, so a phase other than 0 does not make the object jump at the first physics
    // step.
    transform()->SetPositionAndRotation(position, rotation);
}

void HazardMotion::FixedUpdate() {
    elapsed_ += Time::fixedDeltaTime();
    Vector3 position;
    Quaternion rotation;
    PoseAt(elapsed_, position, rotation);
    if (Rigidbody* body = GetComponent<Rigidbody>(); body && body->isKinematic) {
        body->MovePosition(position);
        body->MoveRotation(rotation);
    } else {
        transform()->SetPositionAndRotation(position, rotation);
    }
}
