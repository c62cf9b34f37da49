#include "platform/input/SdlInput.h"

#include <SDL.h>

#include <map>
#include <optional>

#include "platform/input/InputSystem.h"
#include "platform/display/Screen.h"

namespace platform {
namespace {

/// Hands out the lowest finger id not in use, so the first finger is 0 like on a phone.
class FingerIds {
public:
    int Acquire(int64_t source) {
        int id = 0;
        while (InUse(id)) ++id;
        bySource_[source] = id;
        return id;
    }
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
    std::map<int64_t, int> bySource_;
};

// SDL finger ids are arbitrary; the mouse gets a source key no finger id uses.
constexpr int64_t kMouseSource = INT64_MIN;

FingerIds& Fingers() {
    static FingerIds fingers;
    return fingers;
}

std::optional<KeyCode> ToKeyCode(SDL_Keycode key) {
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
        case SDLK_RETURN: return KeyCode::Return;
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
    return {static_cast<float>(x), static_cast<float>(Screen::height() - y)};
}

Vector2 FromNormalised(float x, float y) {
    return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
}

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

void PointerMove(InputSystem& input, int64_t source, Vector2 position) {
    if (const auto id = Fingers().Find(source)) input.Queue({.kind = RawInputEvent::Kind::PointerMove, .fingerId = *id, .position = position});
}

void PointerUp(InputSystem& input, int64_t source) {
    if (const auto id = Fingers().Find(source)) {
        input.Queue({.kind = RawInputEvent::Kind::PointerUp, .fingerId = *id});
        Fingers().Release(source);
    }
}

}  // namespace

void FeedSdlEvent(const SDL_Event& event) {
    InputSystem* input = InputSystem::Current();
    if (!input) return;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) break;
            if (const auto code = ToKeyCode(event.key.keysym.sym)) {
                input->Queue({.kind = event.type == SDL_KEYDOWN ? RawInputEvent::Kind::KeyDown : RawInputEvent::Kind::KeyUp, .key = *code});
            }
            break;
        case SDL_FINGERDOWN:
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
            input->Queue({.kind = RawInputEvent::Kind::MouseMove, .position = position});
            input->Queue({.kind = down ? RawInputEvent::Kind::MouseDown : RawInputEvent::Kind::MouseUp, .mouseButton = button});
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
