/*
 * Collects raw events in a queue and, once per frame, folds them into the key, mouse, touch, axis
 * and focus state that the getters report until the next frame. BeginFrame first clears what lasts
 * a single frame, then applies the queue in order, steps the smoothed axes from the held keys and
 * settles the block last. Pointer events that would hide a touch phase go back into the queue for
 * the following frame.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <set>

#include "platform/engine/Engine.h"

namespace platform {

InputSystem::InputSystem() {
    axes_.push_back({"Horizontal", {KeyCode::D, KeyCode::RightArrow}, {KeyCode::A, KeyCode::LeftArrow}});
    axes_.push_back({"Vertical", {KeyCode::W, KeyCode::UpArrow}, {KeyCode::S, KeyCode::DownArrow}});
    for (const InputAxis& definition : axes_) axisValues_[definition.name] = 0.0f;
}

InputSystem* InputSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->GetOrAddSystem<InputSystem>() : nullptr;
}

void InputSystem::Queue(RawInputEvent event) { queued_.push_back(std::move(event)); }

// A press while already held raises no new down edge. Press and Release within one frame leave
// held false with down and up both true, so a quick tap is still seen.
void InputSystem::PressState::Press() {
    if (!held) down = true;
    held = true;
}

void InputSystem::PressState::Release() {
    if (held) up = true;
    held = false;
}

void InputSystem::BeginFrame(float deltaTime) {
    for (PressState& state : keys_) state.down = state.up = false;
    for (PressState& state : mouse_) state.down = state.up = false;
    focusLost_ = focusGained_ = false;
    // Must run before the events: it erases fingers lifted last frame, which lets a waiting
    // PointerDown with the same id start a new touch.
    StartTouchFrame();

    std::vector<RawInputEvent> events;
    // Swapping empties queued_, so events put back below wait for the next frame instead of being
    // visited again by this loop.
    events.swap(queued_);
    std::set<int> waitingFingers;  // once one event of a finger waits, its later ones wait too
    for (RawInputEvent& event : events) {
        const bool isPointer = event.kind == RawInputEvent::Kind::PointerDown || event.kind == RawInputEvent::Kind::PointerMove ||
                               event.kind == RawInputEvent::Kind::PointerUp || event.kind == RawInputEvent::Kind::PointerCancel;
        if (isPointer && waitingFingers.count(event.fingerId) != 0) {
            queued_.push_back(std::move(event));
        } else if (!Apply(event)) {
            // Apply returns false for pointer events alone, so fingerId is meaningful here.
            waitingFingers.insert(event.fingerId);
            queued_.push_back(std::move(event));
        }
    }

    for (const InputAxis& definition : axes_) {
        float& value = axisValues_[definition.name];
        // RawDirection reads keys through key(), which still sees the blocked_ settled last frame,
        // because ApplyBlock runs afterwards.
        value = definition.Step(value, RawDirection(definition), deltaTime);
    }
    ApplyBlock();
}

void InputSystem::SetBlocked(bool blocked) { blockRequested_ = blocked; }

// Fills blockedTouches_ just in the frame the block begins; the next call clears it, so the
// cancellation is seen once. The copies turn Canceled while touches_ keeps its real phases for
// unblockedTouches().
void InputSystem::ApplyBlock() {
    blockedTouches_.clear();
    if (blockRequested_ && !blocked_) {
        for (Touch touch : touches_) {
            if (touch.phase == TouchPhase::Began) continue;  // the UI never saw this finger
            touch.phase = TouchPhase::Canceled;
            touch.deltaPosition = Vector2::zero();
            blockedTouches_.push_back(touch);
        }
    }
    blocked_ = blockRequested_;
}

void InputSystem::StartTouchFrame() {
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero();
    }
}

Touch* InputSystem::FindTouch(int fingerId) {
    for (Touch& touch : touches_) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

// Down and up of finger 0 in one frame: the down adds a Began touch and the up returns false. Next
// frame StartTouchFrame makes it Stationary, the up sets Ended, and the frame after that erases
// it.
bool InputSystem::Apply(const RawInputEvent& event) {
    using Kind = RawInputEvent::Kind;
    Touch* touch = FindTouch(event.fingerId);
    const bool lifted = touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
    switch (event.kind) {
        case Kind::KeyDown: keys_[Index(event.key)].Press(); break;
        case Kind::KeyUp: keys_[Index(event.key)].Release(); break;
        case Kind::MouseMove: mousePosition_ = event.position; break;
        case Kind::MouseDown:
            if (InRange(event.mouseButton)) mouse_[static_cast<size_t>(event.mouseButton)].Press();
            break;
        case Kind::MouseUp:
            if (InRange(event.mouseButton)) mouse_[static_cast<size_t>(event.mouseButton)].Release();
            break;
        case Kind::SetAxis: scriptedAxes_[event.axisName] = event.axisValue; break;
        case Kind::ClearAxis: scriptedAxes_.erase(event.axisName); break;
        case Kind::FocusLost:
            // A repeated FocusLost raises no second edge, since hasFocus_ is already false; a loss
            // and a return within one frame set both flags.
            focusLost_ = focusLost_ || hasFocus_;
            hasFocus_ = false;
            break;
        case Kind::FocusGained:
            focusGained_ = focusGained_ || !hasFocus_;
            hasFocus_ = true;
            break;
        case Kind::PointerDown:
            if (lifted) return false;  // the same finger id comes back after this frame's lift
            if (!touch) touches_.push_back({event.fingerId, event.position, Vector2::zero(), TouchPhase::Began});
            break;
        case Kind::PointerMove:
            if (!touch) break;
            if (lifted) return false;
            // Moves within a frame add up: a resting finger going from x 10 to 14 to 20 ends with
            // delta 10. A finger that began this frame keeps its Began phase.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
            break;
        case Kind::PointerUp:
        case Kind::PointerCancel:
            if (!touch || lifted) break;
            if (touch->phase == TouchPhase::Began) return false;
            touch->phase = event.kind == Kind::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            break;
    }
    return true;
}

float InputSystem::RawDirection(const InputAxis& definition) const {
    const auto anyHeld = [this](const std::vector<KeyCode>& codes) {
        return std::any_of(codes.begin(), codes.end(), [this](KeyCode code) { return key(code); });
    };
    // Held keys on both sides cancel to 0; two keys on one side still count as 1.
    return (anyHeld(definition.positiveKeys) ? 1.0f : 0.0f) - (anyHeld(definition.negativeKeys) ? 1.0f : 0.0f);
}

// A block wins over a scripted value, which wins over the smoothed one.
float InputSystem::axis(const std::string& name) const {
    if (blocked_) return 0.0f;
    if (const auto scripted = scriptedAxes_.find(name); scripted != scriptedAxes_.end()) return scripted->second;
    const auto value = axisValues_.find(name);
    return value == axisValues_.end() ? 0.0f : value->second;
}

float InputSystem::axisRaw(const std::string& name) const {
    if (blocked_) return 0.0f;
    if (const auto scripted = scriptedAxes_.find(name); scripted != scriptedAxes_.end()) return scripted->second;
    for (const InputAxis& definition : axes_) {
        if (definition.name == name) return RawDirection(definition);
    }
    return 0.0f;
}

}  // namespace platform
