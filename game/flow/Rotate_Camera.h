#pragma once

#include "game/flow/ShowroomOrbit.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// Turns its own object around a stage the way the showrooms do, and nothing else.
class Rotate_Camera : public platform::Behaviour {
    CURVED_COMPONENT(Rotate_Camera, platform::Behaviour)
    static void Bind(platform::TypeBinder<Rotate_Camera>& b);

    platform::Ref<platform::GameObject> vehicleRoot;
    float cameraRotateSpeed = 5.0f;
    /// The orbit step in degrees per frame.
    float x = 0.0f;
    /// Kept for scene data; the orbit does not read it.
    float y = 0.0f;

    void Update() override;
};
