#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
}

class VehicleCamera;

/// Driving with a game controller beside the keyboard and the on-screen controls: the right
/// trigger is the gas and the left one the brake (reverse when stopped), the left stick steers,
/// A holds the hand brake, X the boost, Y changes the view and Back puts the car on its wheels
/// (Start and B pause, through the pause menu; the shoulders change gear by hand). Like the
/// keyboard it passes a demand only when the pad changes it, so a pad left alone never overrides
/// a finger on the screen.
class GamepadDriving : public platform::Behaviour {
    CURVED_COMPONENT(GamepadDriving, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<GamepadDriving>& b);

    platform::Ref<VehicleCamera> vehicleCamera;
    /// Stick travel from the centre that steers nothing (worn sticks rest off centre); beyond it
    /// the steering grows from 0 to full lock at the edge.
    float stickDeadZone = 0.15f;
    /// Trigger travel that does nothing, so a resting finger does not creep the car forward.
    float triggerDeadZone = 0.05f;

    void Update() override;

    /// The steering demand for a stick position, -1 to 1, after the dead zone.
    static float SteerFromStick(float stick, float deadZone);

private:
    float throttle_ = 0.0f;
    float reverse_ = 0.0f;
    float steer_ = 0.0f;
    bool handBrake_ = false;
    bool boost_ = false;
};
