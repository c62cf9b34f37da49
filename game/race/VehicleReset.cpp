#include "game/race/VehicleReset.h"

#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace {
// A continuous force for one physics step: enough to lift a car clear of what it lies on.
constexpr float kResetLift = 500000.0f;
}  // namespace

void ResetVehicleUpright(Rigidbody& body, float yawDegrees) {
    body.AddForce(Vector3(0.0f, kResetLift, 0.0f));
    body.MoveRotation(Quaternion::Euler(0.0f, yawDegrees, 0.0f));
}
