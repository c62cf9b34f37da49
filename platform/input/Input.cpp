/*
 * Answers the game's input queries by forwarding them to the current InputSystem. It keeps no
 * state: each query that reads input fetches the system anew, and when there is none it gives a
 * neutral value such as false, 0 or a default Touch. Named buttons are turned into key queries, so
 * they follow the same path.
 */
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"

namespace platform {
namespace {

/// The only named button; it follows the space bar.
bool IsJump(const std::string& buttonName) { return buttonName == "Jump"; }

}  // namespace

int Input::touchCount() {
    const InputSystem* system = InputSystem::Current();
    return system ? static_cast<int>(system->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    const InputSystem* system = InputSystem::Current();
    // The size is cast to int so that the comparison stays signed. With two touches, indices 0 and
    // 1 pass, while -1 and 2 give the default Touch.
    if (!system || index < 0 || index >= static_cast<int>(system->touches().size())) return {};
    return system->touches()[static_cast<size_t>(index)];
}

bool Input::GetKey(KeyCode key) {
    const InputSystem* system = InputSystem::Current();
    return system && system->key(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* system = InputSystem::Current();
    return system && system->keyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* system = InputSystem::Current();
    return system && system->keyUp(key);
}

float Input::GetAxis(const std::string& axisName) {
    const InputSystem* system = InputSystem::Current();
    return system ? system->axis(axisName) : 0.0f;
}

float Input::GetAxisRaw(const std::string& axisName) {
    const InputSystem* system = InputSystem::Current();
    // A result of 0 can mean an axis at rest or no running system; callers cannot tell the two
    // apart.
    return system ? system->axisRaw(axisName) : 0.0f;
}

bool Input::focusLost() {
    const InputSystem* system = InputSystem::Current();
    return system && system->focusLost();
}

// The name is compared exactly, so "jump" reads false, and the key is looked up only once the name
// matches.
bool Input::GetButton(const std::string& buttonName) { return IsJump(buttonName) && GetKey(KeyCode::Space); }
bool Input::GetButtonDown(const std::string& buttonName) { return IsJump(buttonName) && GetKeyDown(KeyCode::Space); }
bool Input::GetButtonUp(const std::string& buttonName) { return IsJump(buttonName) && GetKeyUp(KeyCode::Space); }

bool Input::GetMouseButton(int button) {
    const InputSystem* system = InputSystem::Current();
    return system && system->mouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    const InputSystem* system = InputSystem::Current();
    return system && system->mouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* system = InputSystem::Current();
    return system && system->mouseButtonUp(button);
}

Vector3 Input::mousePosition() {
    const InputSystem* system = InputSystem::Current();
    // Without a system this gives (0, 0), which is also a real position, the bottom left corner.
    const Vector2 position = system ? system->mousePosition() : Vector2::zero();
    return {position.x, position.y, 0.0f};
}

}  // namespace platform
