/*
 * Each frame it moves the wheel's accumulated turn one step towards zero, redraws it and
 * republishes the axis, until the turn is within a step of zero.
 */
#include "game/race/SteeringWheelRotateBack.h"

#include "game/race/SteeringWheel.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"
#include "platform/engine/Time.h"

using namespace platform;

void SteeringWheelRotateBack::Bind(TypeBinder<SteeringWheelRotateBack>& b) { b.Field("steeringWheel", &SteeringWheelRotateBack::steeringWheel); }

// Negated because `rotation` grows clockwise while the angle about the forward axis falls.
void SteeringWheelRotateBack::ShowTurn(float rotation) { transform()->SetRotation(Quaternion::AngleAxis(-rotation, Vector3::forward())); }

void SteeringWheelRotateBack::Update() {
    SteeringWheel* wheel = steeringWheel.get();
    if (!wheel) return;
    // At speed 500 a 0.02 s frame steps 10 degrees: 25 goes to 15, then to 5, which snaps to 0.
    const float step = static_cast<float>(wheel->spinBackToCenterPositionSpeed) * Time::deltaTime();
    // Both moves run each frame: an overshoot past zero in the first is pulled back by the second.
    if (wheel->rotation < 0.0f) {
        wheel->rotation += step;
        ShowTurn(wheel->rotation);
    }
    if (wheel->rotation > 0.0f) {
        wheel->rotation -= step;
        ShowTurn(wheel->rotation);
    }
    if (wheel->rotation > -step && wheel->rotation < step) {
        wheel->rotation = 0.0f;
        ShowTurn(0.0f);
        SetEnabled(false);
    }
    // Runs after the snap too, so the axis ends at zero.
    wheel->PublishAxis();
}
