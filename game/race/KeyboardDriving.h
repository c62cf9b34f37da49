#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
}

class VehicleCamera;

/// Keyboard play beside the on-screen controls: arrows or W/A/S/D, space for the hand brake,
/// shift for the boost. Each demand is passed to the camera's driving operations only when the
/// keys change it, so a key left alone never overrides a button the player holds on screen.
class KeyboardDriving : public platform::Behaviour {
    CURVED_COMPONENT(KeyboardDriving, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<KeyboardDriving>& b);

    platform::Ref<VehicleCamera> vehicleCamera;

    void Update() override;

private:
    float throttle_ = 0.0f;
    float reverse_ = 0.0f;
    float steer_ = 0.0f;
    bool handBrake_ = false;
    bool boost_ = false;
};
