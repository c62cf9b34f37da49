/*
 * Turns finger movement around the wheel's centre into an accumulated, limited turn and publishes
 * it as a steering value. Pointer down stores the offset between wheel and finger in `zRot`; each
 * drag step derives the wheel's new angle from it, adds the difference to `rotation` and stores
 * the offset anew.
 */
#include "game/race/SteeringWheel.h"

#include <cmath>

#include "game/race/SteeringWheelRotateBack.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

float SteeringWheel::axis = 0.0f;

namespace {
constexpr float kRadiansToDegrees = 57.29578f;
}

void SteeringWheel::Bind(TypeBinder<SteeringWheel>& b) {
    b.Field("steeringWheel", &SteeringWheel::steeringWheel)
        .Field("backToZeroDegreeRotation", &SteeringWheel::backToZeroDegreeRotation)
        .Field("maxAngle", &SteeringWheel::maxAngle, 0, 1080)
        .Field("returnValue", &SteeringWheel::returnValue, 0, 10000)
        .Field("spinBackToCenter", &SteeringWheel::spinBackToCenter)
        .Field("spinBackToCenterPositionSpeed", &SteeringWheel::spinBackToCenterPositionSpeed, 0, 10000)
        .Field("rotation", &SteeringWheel::rotation, -1080, 1080)
        .Method("OnDragEnd", &SteeringWheel::OnDragEnd);
}

// 350 becomes -10 and -190 becomes 170, so a step counts as the shorter way round.
float SteeringWheel::WrapDegrees(float degrees) {
    const float wrapped = Mathf::Repeat(degrees, 360.0f);
    return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

float SteeringWheel::FingerAngle(Vector2 screenPoint) const {
    // The wheel's world position is in screen pixels, like the pointer.
    const Vector3 center = steeringWheel->transform()->position();
    // Zero with the finger at lower y straight below the centre, growing clockwise to 90 degrees
    // at its left. The choice of zero drops out because `zRot` contains the same angle.
    return std::atan2(center.x - screenPoint.x, center.y - screenPoint.y);
}

float SteeringWheel::WheelZ() const { return steeringWheel->transform()->eulerAngles().z; }

void SteeringWheel::SetWheelZ(float degrees) { steeringWheel->transform()->SetRotation(Quaternion::AngleAxis(degrees, Vector3::forward())); }

void SteeringWheel::OnPointerDown(const PointerEventData& data) {
    if (!steeringWheel.get()) return;
    // The spin-back would otherwise keep changing `rotation` under the finger.
    if (SteeringWheelRotateBack* back = backToZeroDegreeRotation.get()) back->SetEnabled(false);
    angle = FingerAngle(data.position);
    zRot = WheelZ() + angle * kRadiansToDegrees;
    SetWheelZ(zRot - angle * kRadiansToDegrees);
}

void SteeringWheel::RotateWheel(const PointerEventData& data) {
    if (!steeringWheel.get()) return;
    const float current = WheelZ();
    angle = FingerAngle(data.position);
    const float wanted = zRot - angle * kRadiansToDegrees;
    // When the finger crosses from 179 to -179 degrees the raw difference is -358, which wraps to
    // the true 2 degrees.
    rotation += WrapDegrees(current - wanted);
    if (rotation > -maxAngle && rotation < maxAngle) {
        SetWheelZ(wanted);
    } else if (rotation > maxAngle) {
        rotation = maxAngle;
        SetWheelZ(-maxAngle);
    } else if (rotation < -maxAngle) {
        rotation = -maxAngle;
        SetWheelZ(maxAngle);
    }
    // Storing the offset anew forgets finger travel beyond the lock, so turning back takes effect
    // at once.
    zRot = WheelZ() + angle * kRadiansToDegrees;
    PublishAxis();
}

void SteeringWheel::OnDragEnd() {
    if (!spinBackToCenter) return;
    if (SteeringWheelRotateBack* back = backToZeroDegreeRotation.get()) back->SetEnabled(true);
}

// With the defaults, a turn of 90 degrees publishes 180 / 360 * 90 = 45.
void SteeringWheel::PublishAxis() const { axis = returnValue / maxAngle * rotation; }
