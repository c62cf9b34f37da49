/*
 * Translates SDL events into the raw events that InputSystem queues for its next frame, and owns
 * the controllers and the accelerometer opened for the game. FeedSdlEvent is the entry point: it
 * handles plugging and unplugging first, then focus changes, then the event's own kind through
 * small converters for keys, buttons, axes and positions. Fingers and the left mouse button share
 * one path, PointerDown, PointerMove and PointerUp, which maps each SDL source to a small finger
 * id. Two function-local statics, the finger table and the device record, carry state from one
 * event to the next.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>

#include "platform/display/Screen.h"
#include "platform/input/DeviceAxes.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

/// Hands out the lowest finger id not in use, so the first finger is 0 like on a phone.
class FingerIds {
public:
    // Counts up from 0 to the first free id: with 0 and 2 in use, the new finger gets 1. An id
    // becomes free again through Release.
    int Acquire(int64_t source) {
        int id = 0;
        while (InUse(id)) ++id;
        bySource_[source] = id;
        return id;
    }
    // Empty for a source that is not pressed, which is how PointerMove and PointerUp recognise
    // events to drop.
    std::optional<int> Find(int64_t source) const {
        const auto found = bySource_.find(source);
        if (found == bySource_.end()) return std::nullopt;
        return found->second;
    }
    void Release(int64_t source) { bySource_.erase(source); }

private:
    bool InUse(int id) const {
        for (const auto& [source, used] : bySource_) {
            if (used == id) return true;
        }
        return false;
    }
    // Keyed by SDL finger id or kMouseSource; the value is the small id that Touch carries.
    std::map<int64_t, int> bySource_;
};

// SDL finger ids are arbitrary; the mouse gets a source key no finger id uses.
constexpr int64_t kMouseSource = INT64_MIN;

// One table for the whole process, because the down, move and up of a finger arrive in separate
// calls.
FingerIds& Fingers() {
    static FingerIds fingers;
    return fingers;
}

std::optional<KeyCode> ToKeyCode(SDL_Keycode key) {
    // Relies on letters and digits being consecutive both in SDL's key codes and in KeyCode:
    // SDLK_d - SDLK_a is 3, and KeyCode::A + 3 is KeyCode::D. Reordering or inserting among those
    // enumerators would break the mapping.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back action
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_F1: return KeyCode::F1;
        case SDLK_F2: return KeyCode::F2;
        case SDLK_F3: return KeyCode::F3;
        case SDLK_F4: return KeyCode::F4;
        default: return std::nullopt;
    }
}

/// SDL counts y down from the top; the game counts it up from the bottom.
Vector2 FromWindowPixels(int x, int y) {
    // On a screen 1080 pixels high, a window y of 100 becomes 980.
    return {static_cast<float>(x), static_cast<float>(Screen::height() - y)};
}

// SDL gives finger positions as fractions of the window, again with y from the top. On a 1000 by
// 500 screen, (0.25, 0.2) becomes (250, 400).
Vector2 FromNormalised(float x, float y) {
    return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
}

// The results index InputSystem's three mouse states, so the order left, right, middle must stay
// as its readers expect. Other buttons give -1, and the caller drops the event.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

void PointerDown(InputSystem& input, int64_t source, Vector2 position) {
    input.Queue({.kind = RawInputEvent::Kind::PointerDown, .fingerId = Fingers().Acquire(source), .position = position});
}

// Motion from a source without a press is dropped, so a mouse hovering with no left button down
// moves no touch.
void PointerMove(InputSystem& input, int64_t source, Vector2 position) {
    if (const auto id = Fingers().Find(source)) input.Queue({.kind = RawInputEvent::Kind::PointerMove, .fingerId = *id, .position = position});
}

void PointerUp(InputSystem& input, int64_t source) {
    if (const auto id = Fingers().Find(source)) {
        // Queued with the id before the source is released. The id is free at once, so a new
        // finger may take it within the same frame; InputSystem then holds the new PointerDown
        // back until the lifted touch is gone.
        input.Queue({.kind = RawInputEvent::Kind::PointerUp, .fingerId = *id});
        Fingers().Release(source);
    }
}

// Used for both press and release, so a button goes down and up under the same KeyCode. Buttons
// not listed give an empty result and are ignored.
std::optional<KeyCode> ToPadKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return KeyCode::PadA;
        case SDL_CONTROLLER_BUTTON_B: return KeyCode::Escape;  // back, as on the phone
        case SDL_CONTROLLER_BUTTON_X: return KeyCode::PadX;
        case SDL_CONTROLLER_BUTTON_Y: return KeyCode::PadY;
        case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::PadBack;
        case SDL_CONTROLLER_BUTTON_START: return KeyCode::PadStart;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::PadRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::PadRight;
        default: return std::nullopt;
    }
}

// SDL's axes run from -32768 to 32767 (triggers from 0), y down; the game's sticks read y up.
void PadAxis(InputSystem& input, Uint8 axis, Sint16 value) {
    // The negative end reaches slightly past -1 (-32768 / 32767 is about -1.00003), hence the
    // clamp.
    const float unit = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
    const char* name = nullptr;
    float reading = unit;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: name = DeviceAxes::kLeftStickX; break;
        // A stick pushed fully up reports -32768, which clamps to -1 and is negated to 1.
        case SDL_CONTROLLER_AXIS_LEFTY: name = DeviceAxes::kLeftStickY; reading = -unit; break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: name = DeviceAxes::kLeftTrigger; reading = std::max(unit, 0.0f); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: name = DeviceAxes::kRightTrigger; reading = std::max(unit, 0.0f); break;
        // Other axes, such as the right stick, queue nothing.
        default: return;
    }
    // The value stays in force until the next SetAxis or ClearAxis for that name, so a stick held
    // still keeps its reading without further events.
    input.Queue({.kind = RawInputEvent::Kind::SetAxis, .axisName = name, .axisValue = reading});
}

/// The devices opened for the game, by SDL instance id.
struct GameDevices {
    // Owns the opened handles: each is closed by CloseController or, for those left, by
    // CloseGameDevices.
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    SDL_Sensor* accelerometer = nullptr;
    // Set once a reading arrives, so HasAccelerometer can be true even when accelerometer is null.
    bool accelerometerReading = false;
};

GameDevices& Devices() {
    static GameDevices devices;
    return devices;
}

// Takes SDL's device index, which can shift as devices come and go; the map is keyed by the
// instance id instead, because that is what the removal event carries.
void OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (Devices().controllers.count(id)) return;  // already open (added at start and announced again)
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        LogWarning(std::string("Game controller could not be opened: ") + SDL_GetError());
        return;
    }
    Devices().controllers[id] = controller;
    // SDL may return null for the name, and building a string from null is undefined, hence the
    // fallback below.
    const char* name = SDL_GameControllerName(controller);
    Log(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

// An unplugged pad must not leave the car accelerating or steering.
void ReleasePad(InputSystem& input) {
    // A KeyUp for a button that is not held changes nothing in InputSystem, so the whole list can
    // be sent without checking which were down.
    for (KeyCode key : kPadButtons) input.Queue({.kind = RawInputEvent::Kind::KeyUp, .key = key});
    for (const char* axis : {DeviceAxes::kLeftStickX, DeviceAxes::kLeftStickY, DeviceAxes::kLeftTrigger, DeviceAxes::kRightTrigger}) {
        input.Queue({.kind = RawInputEvent::Kind::ClearAxis, .axisName = axis});
    }
}

// The input system may be null when no engine runs; the controller is still closed. An id that was
// not opened here ends at the lookup.
void CloseController(SDL_JoystickID id, InputSystem* input) {
    if (input) ReleasePad(*input);
    const auto found = Devices().controllers.find(id);
    if (found == Devices().controllers.end()) return;
    SDL_GameControllerClose(found->second);
    Devices().controllers.erase(found);
    Log("Game controller disconnected");
}

// Going to the background can match more than once, as both phone events count and a minimised
// window may also lose focus. InputSystem raises focusLost just for the first of them.
bool IsFocusLoss(const SDL_Event& event) {
    if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND) return true;
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED);
}

bool IsFocusReturn(const SDL_Event& event) {
    if (event.type == SDL_APP_DIDENTERFOREGROUND) return true;
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_RESTORED);
}

}  // namespace

void OpenGameDevices() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        // Passes every joystick index; OpenController skips those that are not game controllers or
        // are already open.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
    }
    // The null check keeps a second call from opening another sensor over the one already held.
    if (SDL_WasInit(SDL_INIT_SENSOR) && !Devices().accelerometer) {
        for (int i = 0; i < SDL_NumSensors(); ++i) {
            if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
            Devices().accelerometer = SDL_SensorOpen(i);
            // Stops at the first accelerometer that opens; if opening one fails, the search goes
            // on.
            if (Devices().accelerometer) break;
        }
    }
}

bool HasAccelerometer() { return Devices().accelerometer != nullptr || Devices().accelerometerReading; }

void CloseGameDevices() {
    for (const auto& [id, controller] : Devices().controllers) SDL_GameControllerClose(controller);
    if (Devices().accelerometer) SDL_SensorClose(Devices().accelerometer);
    // Resets the handles as well as the reading flag, so nothing closed is used again and
    // HasAccelerometer returns false until a device is opened or a reading arrives.
    Devices() = {};
}

void FeedSdlEvent(const SDL_Event& event) {
    // Devices are opened and closed whether or not an engine runs, so none is left open.
    if (event.type == SDL_CONTROLLERDEVICEADDED) OpenController(event.cdevice.which);
    // For a removal the event's which is an instance id, while for the addition above it is a
    // device index.
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) CloseController(event.cdevice.which, InputSystem::Current());
    InputSystem* input = InputSystem::Current();
    if (!input) return;
    // Tested outside the switch because focus changes come from several event types, and window
    // events need their subtype checked too.
    if (IsFocusLoss(event)) input->Queue({.kind = RawInputEvent::Kind::FocusLost});
    if (IsFocusReturn(event)) input->Queue({.kind = RawInputEvent::Kind::FocusGained});
    switch (event.type) {
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto code = ToPadKey(event.cbutton.button)) {
                input->Queue({.kind = event.type == SDL_CONTROLLERBUTTONDOWN ? RawInputEvent::Kind::KeyDown : RawInputEvent::Kind::KeyUp, .key = *code});
            }
            break;
        case SDL_CONTROLLERAXISMOTION: PadAxis(*input, event.caxis.axis, event.caxis.value); break;
        case SDL_SENSORUPDATE: {
            // Only the accelerometer's readings: a gyroscope reports turn rates on the same event.
            SDL_Sensor* sensor = SDL_SensorFromInstanceID(event.sensor.which);
            // A sensor that cannot be looked up is taken as the accelerometer; just a known sensor
            // of another type is skipped.
            if (sensor && SDL_SensorGetType(sensor) != SDL_SENSOR_ACCEL) break;
            Devices().accelerometerReading = true;
            const char* names[] = {DeviceAxes::kAccelerometerX, DeviceAxes::kAccelerometerY, DeviceAxes::kAccelerometerZ};
            for (int i = 0; i < 3; ++i) input->Queue({.kind = RawInputEvent::Kind::SetAxis, .axisName = names[i], .axisValue = event.sensor.data[i]});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Key repeats while a key is held are not new presses.
            if (event.key.repeat) break;
            if (const auto code = ToKeyCode(event.key.keysym.sym)) {
                input->Queue({.kind = event.type == SDL_KEYDOWN ? RawInputEvent::Kind::KeyDown : RawInputEvent::Kind::KeyUp, .key = *code});
            }
            break;
        case SDL_FINGERDOWN:
            // SDL can also present the mouse as a touch device; taking both would put two fingers
            // down for one click.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse itself, handled below
            PointerDown(*input, event.tfinger.fingerId, FromNormalised(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            PointerMove(*input, event.tfinger.fingerId, FromNormalised(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            PointerUp(*input, event.tfinger.fingerId);
            break;
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // already seen as a finger
            const Vector2 position = FromWindowPixels(event.motion.x, event.motion.y);
            input->Queue({.kind = RawInputEvent::Kind::MouseMove, .position = position});
            PointerMove(*input, kMouseSource, position);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = MouseButtonIndex(event.button.button);
            if (button < 0) break;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 position = FromWindowPixels(event.button.x, event.button.y);
            // Queued ahead of the button so that mousePosition is already at the click when the
            // frame reports the button.
            input->Queue({.kind = RawInputEvent::Kind::MouseMove, .position = position});
            input->Queue({.kind = down ? RawInputEvent::Kind::MouseDown : RawInputEvent::Kind::MouseUp, .mouseButton = button});
            // Just the left button doubles as a finger; right and middle stop here as plain mouse
            // buttons.
            if (button != 0) break;
            if (down) {
                PointerDown(*input, kMouseSource, position);
            } else {
                PointerUp(*input, kMouseSource);
            }
            break;
        }
        default: break;
    }
}

}  // namespace platform
