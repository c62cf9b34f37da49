#pragma once

#include <map>

#include "game/autopilot/DrivingControls.h"

/// Fingers on the driving screen: holds and lifts on-screen buttons, turns the wheel with a finger
/// on its rim and taps buttons, all as touches queued into the input system, so the UI and the
/// controls see exactly what a player's thumbs would give them.
class OnScreenControls final : public DrivingControls {
public:
    /// Finger ids start at `firstFinger`; keep them clear of real fingers.
    explicit OnScreenControls(int firstFinger = 1) : firstFinger_(firstFinger) {}
    OnScreenControls(const OnScreenControls&) = delete;
    OnScreenControls& operator=(const OnScreenControls&) = delete;

    /// Puts a finger on (or lifts it from) the middle of `control`.
    void Hold(const platform::GameObject& control, bool held) override;
    /// Turns `wheel` so the car steers by `amount` (-1 full left, 1 full right). The finger moves
    /// round the rim a little each frame, as a thumb does; the wheel counts the turn from where the
    /// finger went down, so the first call only puts it there.
    void Steer(const SteeringWheel& wheel, float amount) override;
    /// A finger goes down on `button` now and lifts in the next frame.
    void Tap(const platform::GameObject& button) override;
    /// Lifts every finger that is down.
    void ReleaseAll() override;
    bool holding(const platform::GameObject& control) const override;

private:
    struct Finger {
        int id = 0;
        bool down = false;
    };
    Finger& FingerFor(const platform::GameObject& control);

    int firstFinger_;
    std::map<const platform::GameObject*, Finger> fingers_;
    float wheelDegrees_ = 0.0f;
};
