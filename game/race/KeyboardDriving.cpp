/*
 * Polls the keys each frame, turns them into throttle, reverse, steering, hand brake and boost
 * demands, and sends the camera only those that differ from the last one sent. The remembered
 * values start at zero and false, so nothing is sent before a first key press, and releasing a key
 * sends its zero once.
 */
#include "game/race/KeyboardDriving.h"

#include "game/race/PassOnChange.h"
#include "game/race/VehicleCamera.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void KeyboardDriving::Bind(TypeBinder<KeyboardDriving>& b) { b.Field("vehicleCamera", &KeyboardDriving::vehicleCamera); }

namespace {
bool Held(KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b); }

}  // namespace

void KeyboardDriving::Update() {
    VehicleCamera* camera = vehicleCamera.get();
    if (!camera) return;
    const float throttle = Held(KeyCode::UpArrow, KeyCode::W) ? 1.0f : 0.0f;
    const float reverse = Held(KeyCode::DownArrow, KeyCode::S) ? -1.0f : 0.0f;
    // Left and right held together cancel to 0.
    const float steer = (Held(KeyCode::RightArrow, KeyCode::D) ? 1.0f : 0.0f) - (Held(KeyCode::LeftArrow, KeyCode::A) ? 1.0f : 0.0f);
    PassOnChange(throttle_, throttle, [&](float v) { camera->CarAccelForward(v); });
    PassOnChange(reverse_, reverse, [&](float v) { camera->CarAccelBack(v); });
    PassOnChange(steer_, steer, [&](float v) { camera->CarSteer(v); });
    PassOnChange(handBrake_, Input::GetKey(KeyCode::Space), [&](bool v) { camera->CarHandBrake(v); });
    PassOnChange(boost_, Held(KeyCode::LeftShift, KeyCode::RightShift), [&](bool v) { camera->CarShift(v); });
}
