#pragma once

#include "platform/scene/GameObject.h"

/// The slow turn of a showroom's stage: a one-finger drag spins the camera's object around the
/// vehicle, otherwise it turns by itself, and the main camera's field of view eases between a
/// close and a wide value. The step `x` is in degrees per frame, not per second.
struct ShowroomOrbit {
    /// The object the orbit turns around (its position is the pivot).
    platform::Ref<platform::GameObject> vehicleRoot;
    /// Scale from finger movement to orbit step.
    float cameraRotateSpeed = 5.0f;
    /// The current orbit step, degrees per frame.
    float x = 0.0f;

    /// One frame of the orbit: turns `self` about the world's vertical axis through the pivot.
    void Update(platform::Transform& self, float dt);
};
