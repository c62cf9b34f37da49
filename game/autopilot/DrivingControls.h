#pragma once

namespace platform {
class GameObject;
}
class SteeringWheel;

/// What the autopilot's hands do, named by the on-screen control each act stands for: hold a
/// pedal or a steering button, turn the wheel, tap a button. The on-screen fingers are the usual
/// hands (`OnScreenControls`); other devices (a game controller) can play the same controls.
class DrivingControls {
public:
    virtual ~DrivingControls() = default;
    /// Holds (or lets go of) `control`.
    virtual void Hold(const platform::GameObject& control, bool held) = 0;
    /// Steers by `amount` (-1 full left, 1 full right) with the wheel `wheel`.
    virtual void Steer(const SteeringWheel& wheel, float amount) = 0;
    /// Presses and lets go of `button`.
    virtual void Tap(const platform::GameObject& button) = 0;
    /// Lets go of everything held.
    virtual void ReleaseAll() = 0;
    virtual bool holding(const platform::GameObject& control) const = 0;
};
