#include "game/race/DriverDemands.h"

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"

using namespace platform;

void DriverDemands::Read(ControlMode mode, bool active, bool driven) {
    if (!active) {
        shift = false;
        steer = 0.0f;
        accel = 0.0f;
        brake = false;
    } else if (mode == ControlMode::touch) {
        accel = accelFwd != 0.0f ? accelFwd : accelBack;
        steer = Mathf::MoveTowards(steer, steerAmount, 0.07f);
    } else if (mode == ControlMode::simple) {
        accel = 0.0f;
        brake = false;
        shift = false;
        if (driven) {
            steer = Mathf::MoveTowards(steer, Input::GetAxis("Horizontal"), 0.2f);
            accel = Input::GetAxis("Vertical");
            brake = Input::GetButton("Jump");
            shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
        }
    }
    if (!driven) accel = 0.0f;
}
