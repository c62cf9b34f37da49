/*
 * Eases the step `x` toward a target set by the finger or by the idle turn, then turns the object
 * by that step around the vehicle. The step outlives the frame, so a released drag slows down
 * gradually.
 */
#include "game/flow/ShowroomOrbit.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

using namespace platform;

namespace {

constexpr float kCloseFieldOfView = 50.0f;
constexpr float kWideFieldOfView = 60.0f;
constexpr float kLargestDragStep = 2.0f;  // pixels a frame; a fast swipe spins no faster
constexpr float kIdleDrag = 0.02f;

// Position offset and orientation get the same turn, so the distance to the pivot and the angle it
// is seen from stay the same.
void RotateAroundVertical(Transform& self, Vector3 pivot, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, Vector3::up());
    self.SetPositionAndRotation(pivot + turn * (self.position() - pivot), turn * self.rotation());
}

}  // namespace

void ShowroomOrbit::Update(Transform& self, float dt) {
    Camera* camera = Camera::main();
    if (Input::touchCount() == 1) {
        const Touch touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Moved) {
            const float d = std::clamp(touch.deltaPosition.x, -kLargestDragStep, kLargestDragStep);
            // At speed 5 a swipe of 30 pixels counts as 2, a target of 10 degrees per frame.
            // Clamp01 keeps a long frame from overshooting the target.
            x += (cameraRotateSpeed * d - x) * Mathf::Clamp01(3.0f * dt);
            if (camera) {
                const float fov = std::clamp(camera->fieldOfView, kCloseFieldOfView, kWideFieldOfView);
                camera->fieldOfView = fov + (kCloseFieldOfView - fov) * Mathf::Clamp01(dt);
            }
        }
    } else {
        // The idle target at speed 5 is 5 * 0.02 = 0.1 degrees per frame; two or more fingers
        // count as idle too.
        x += (cameraRotateSpeed * kIdleDrag - x) * Mathf::Clamp01(3.0f * dt);
        if (camera) camera->fieldOfView += (kWideFieldOfView - camera->fieldOfView) * Mathf::Clamp01(dt);
    }
    if (vehicleRoot) RotateAroundVertical(self, vehicleRoot->transform()->position(), x);
}
