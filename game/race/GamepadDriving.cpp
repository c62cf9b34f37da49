#include "game/race/GamepadDriving.h"

#include <cmath>

#include "game/race/PassOnChange.h"
#include "game/race/VehicleCamera.h"
#include "platform/input/DeviceAxes.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void GamepadDriving::Bind(TypeBinder<GamepadDriving>& b) {
    b.Field("vehicleCamera", &GamepadDriving::vehicleCamera)
        .Field("stickDeadZone", &GamepadDriving::stickDeadZone, 0, 0.9)
        .Field("triggerDeadZone", &GamepadDriving::triggerDeadZone, 0, 0.9);
}

namespace {

float PastDeadZone(float value, float deadZone) {
    const float travel = std::fabs(value);
    if (travel <= deadZone || deadZone >= 1.0f) return 0.0f;
    return std::copysign(std::fmin((travel - deadZone) / (1.0f - deadZone), 1.0f), value);
}
}  // namespace

float GamepadDriving::SteerFromStick(float stick, float deadZone) { return PastDeadZone(stick, deadZone); }

void GamepadDriving::Update() {
    VehicleCamera* camera = vehicleCamera.get();
    if (!camera) return;
    const float throttle = PastDeadZone(Input::GetAxisRaw(DeviceAxes::kRightTrigger), triggerDeadZone);
    const float reverse = -PastDeadZone(Input::GetAxisRaw(DeviceAxes::kLeftTrigger), triggerDeadZone);
    const float steer = SteerFromStick(Input::GetAxisRaw(DeviceAxes::kLeftStickX), stickDeadZone);
    PassOnChange(throttle_, throttle, [&](float v) { camera->CarAccelForward(v); });
    PassOnChange(reverse_, reverse, [&](float v) { camera->CarAccelBack(v); });
    PassOnChange(steer_, steer, [&](float v) { camera->CarSteer(v); });
    PassOnChange(handBrake_, Input::GetKey(KeyCode::PadA), [&](bool v) { camera->CarHandBrake(v); });
    PassOnChange(boost_, Input::GetKey(KeyCode::PadX), [&](bool v) { camera->CarShift(v); });
    if (Input::GetKeyDown(KeyCode::PadY)) camera->CameraSwitch();
    if (Input::GetKeyDown(KeyCode::PadBack)) camera->RestCar();
}
