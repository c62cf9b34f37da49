#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/input/InputAxis.h"
#include "platform/input/KeyCode.h"
#include "platform/input/RawInputEvent.h"
#include "platform/input/Touch.h"
#include "platform/engine/EngineSystem.h"

namespace platform {

/// Turns the raw events queued since the last frame into the state Input reports for the whole
/// frame. Events come from the window (SdlInput) or from InputScript.
class InputSystem : public EngineSystem {
public:
    InputSystem();

    /// The running engine's input system (created on first use); null without an engine.
    static InputSystem* Current();

    void Queue(RawInputEvent event);
    void BeginFrame(float deltaTime) override;

    /// The frame's touches as the game and the UI see them (see SetBlocked).
    const std::vector<Touch>& touches() const { return blocked_ ? blockedTouches_ : touches_; }
    bool key(KeyCode code) const { return !blocked_ && keys_[Index(code)].held; }
    bool keyDown(KeyCode code) const { return !blocked_ && keys_[Index(code)].down; }
    bool keyUp(KeyCode code) const { return !blocked_ && keys_[Index(code)].up; }
    bool mouseButton(int button) const { return !blocked_ && InRange(button) && mouse_[static_cast<size_t>(button)].held; }
    bool mouseButtonDown(int button) const { return !blocked_ && InRange(button) && mouse_[static_cast<size_t>(button)].down; }
    bool mouseButtonUp(int button) const { return !blocked_ && InRange(button) && mouse_[static_cast<size_t>(button)].up; }

    /// While something owns the whole screen (a full-screen ad), the game and the UI read no
    /// touches, keys, mouse buttons or axes. Fingers that were down when the block began are
    /// reported once as cancelled, so held buttons let go; fingers still down when it ends
    /// stay unknown to the UI until they lift. Takes effect from the next frame.
    void SetBlocked(bool blocked);
    bool blocked() const { return blocked_; }
    /// What the owner of the screen reads while the rest is blocked.
    const std::vector<Touch>& unblockedTouches() const { return touches_; }
    bool unblockedKeyDown(KeyCode code) const { return keys_[Index(code)].down; }
    Vector2 mousePosition() const { return mousePosition_; }
    /// The game lost the player's attention this frame (the window lost focus, or the phone sent
    /// it to the background) or got it back. Never blocked: an ad on the screen does not hide it.
    bool focusLost() const { return focusLost_; }
    bool focusGained() const { return focusGained_; }
    bool hasFocus() const { return hasFocus_; }
    /// Smoothed (or scripted) value of a named axis; 0 for unknown names.
    float axis(const std::string& name) const;
    float axisRaw(const std::string& name) const;

private:
    struct PressState {
        bool held = false;
        bool down = false;
        bool up = false;
        void Press();
        void Release();
    };

    static size_t Index(KeyCode code) { return static_cast<size_t>(code); }
    static bool InRange(int button) { return button >= 0 && button < 3; }
    void StartTouchFrame();
    /// Settles this frame's blocked state and what the blocked side sees.
    void ApplyBlock();
    /// False when the event must wait for the next frame (a finger that went down this frame
    /// lifts in the next one, so every touch shows a Began phase).
    bool Apply(const RawInputEvent& event);
    Touch* FindTouch(int fingerId);
    float RawDirection(const InputAxis& definition) const;

    std::vector<RawInputEvent> queued_;
    std::vector<Touch> touches_;
    std::array<PressState, static_cast<size_t>(KeyCode::Count)> keys_{};
    std::array<PressState, 3> mouse_{};
    Vector2 mousePosition_;
    std::vector<InputAxis> axes_;
    std::map<std::string, float, std::less<>> axisValues_;
    std::map<std::string, float, std::less<>> scriptedAxes_;
    bool hasFocus_ = true;
    bool focusLost_ = false;
    bool focusGained_ = false;
    bool blockRequested_ = false;
    bool blocked_ = false;
    std::vector<Touch> blockedTouches_;
};

}  // namespace platform
