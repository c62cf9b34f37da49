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

    const std::vector<Touch>& touches() const { return touches_; }
    bool key(KeyCode code) const { return keys_[Index(code)].held; }
    bool keyDown(KeyCode code) const { return keys_[Index(code)].down; }
    bool keyUp(KeyCode code) const { return keys_[Index(code)].up; }
    bool mouseButton(int button) const { return InRange(button) && mouse_[static_cast<size_t>(button)].held; }
    bool mouseButtonDown(int button) const { return InRange(button) && mouse_[static_cast<size_t>(button)].down; }
    bool mouseButtonUp(int button) const { return InRange(button) && mouse_[static_cast<size_t>(button)].up; }
    Vector2 mousePosition() const { return mousePosition_; }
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
};

}  // namespace platform
