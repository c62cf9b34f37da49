/*
 * Builds raw events from scripted calls and puts them into the current InputSystem's queue. A call
 * changes no input state by itself; the next BeginFrame applies the events in the order they were
 * queued.
 */
#include "platform/input/InputScript.h"

#include "platform/input/InputSystem.h"

namespace platform {
namespace {

// Without an engine the event is dropped, not kept for a later one.
void Queue(RawInputEvent event) {
    if (InputSystem* system = InputSystem::Current()) system->Queue(std::move(event));
}

// Up and cancel events leave the position at its default, since InputSystem does not read it for
// them.
RawInputEvent PointerEvent(RawInputEvent::Kind kind, int fingerId, Vector2 position = {}) {
    RawInputEvent event;
    event.kind = kind;
    event.fingerId = fingerId;
    event.position = position;
    return event;
}

}  // namespace

void InputScript::PressKey(KeyCode key) { Queue({.kind = RawInputEvent::Kind::KeyDown, .key = key}); }
void InputScript::ReleaseKey(KeyCode key) { Queue({.kind = RawInputEvent::Kind::KeyUp, .key = key}); }

void InputScript::SetAxis(const std::string& axisName, float value) {
    // A second SetAxis for the same name replaces the first value.
    Queue({.kind = RawInputEvent::Kind::SetAxis, .axisName = axisName, .axisValue = value});
}
void InputScript::ClearAxis(const std::string& axisName) {
    Queue({.kind = RawInputEvent::Kind::ClearAxis, .axisName = axisName});
}

void InputScript::BeginTouch(int fingerId, Vector2 position) { Queue(PointerEvent(RawInputEvent::Kind::PointerDown, fingerId, position)); }
void InputScript::MoveTouch(int fingerId, Vector2 position) { Queue(PointerEvent(RawInputEvent::Kind::PointerMove, fingerId, position)); }
void InputScript::EndTouch(int fingerId) { Queue(PointerEvent(RawInputEvent::Kind::PointerUp, fingerId)); }
void InputScript::CancelTouch(int fingerId) { Queue(PointerEvent(RawInputEvent::Kind::PointerCancel, fingerId)); }

void InputScript::MoveMouse(Vector2 position) { Queue({.kind = RawInputEvent::Kind::MouseMove, .position = position}); }
// This changes button state only; unlike a left click from the window, it starts no touch.
void InputScript::PressMouse(int button) { Queue({.kind = RawInputEvent::Kind::MouseDown, .mouseButton = button}); }
void InputScript::ReleaseMouse(int button) { Queue({.kind = RawInputEvent::Kind::MouseUp, .mouseButton = button}); }

}  // namespace platform
