/*
 * Opens an SDL window with an OpenGL ES 3 context and ties their lifetime to a Window object. Open
 * builds up in steps, and a step that fails undoes the earlier ones, sets error and returns null.
 * After that the owner calls PollEvents and Present once per frame, and the destructor takes
 * everything down in reverse.
 */
#include "platform/app/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/app/PlatformEvents.h"
#include "platform/display/Screen.h"
#include "platform/input/SdlInput.h"

namespace platform {
namespace {

// The renderer and the cameras work in drawable pixels, which differ from window units on
// high-density displays.
void UpdateScreenSize(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string& error) {
    // Probing for a display without one makes the window system libraries print noise of their own.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        // Nothing has been started yet, so there is nothing to undo on this path.
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    // SDL counts these starts, so each failure below has to quit the same pair once.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a display SDL may fall back to a driver that shows nothing; only take one when asked.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A "dummy" driver that SDL picked by itself is refused, but the same driver is accepted when
    // the hint names exactly "dummy".
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(requested && driver == requested)) {
        error = "SDL found no display, only its '" + driver + "' video driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL ES 3 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Asks for swaps in step with the display's refresh; this acts on the current context, which
    // SDL_GL_CreateContext has just set.
    SDL_GL_SetSwapInterval(1);
    // Sets the first size directly, so that Screen is right before any resize event is handled.
    UpdateScreenSize(window);
    // Pads and the tilt sensor are extras: the game plays without them.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) == 0) OpenGameDevices();
    return std::unique_ptr<Window>(new Window(window, context, width, height));
}

std::unique_ptr<Window> Window::OpenOffscreen(int width, int height, std::string& error) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (auto window = Open("offscreen", width, height, error)) return window;
    // Kept because the second Open may overwrite error, and the final message names both failures.
    const std::string offscreenError = error;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
    if (auto window = Open("offscreen", width, height, error)) return window;
    error = "offscreen driver: " + offscreenError + "; default driver: " + error;
    return nullptr;
}

Window::~Window() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR)) {
        // Devices are closed while their subsystems are still running.
        CloseGameDevices();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
    }
    // The context goes before the window it was made for, and the video subsystem last.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::PollEvents() {
    const bool open = PumpPlatformEvents(window_);
    // These are window units, while Screen holds drawable pixels: on a high-density display
    // 1280x720 here may be 2560x1440 there.
    SDL_GetWindowSize(window_, &width_, &height_);
    return open;
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace platform
