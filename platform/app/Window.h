#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

/// The game window with its OpenGL ES 3 context (SDL2).
class Window {
public:
    /// Null, with `error` set, when no display or no GL ES 3 context can be had.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string& error);
    /// A window no one sees, for tests, benchmarks and screenshots: SDL's offscreen driver (an EGL
    /// pbuffer, no display server needed), else the usual driver (an X server such as Xvfb).
    static std::unique_ptr<Window> OpenOffscreen(int width, int height, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles pending events; false once the player closed the window.
    bool PollEvents();
    void Present();
    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Window* handle() const { return window_; }

private:
    Window(SDL_Window* window, void* context, int width, int height)
        : window_(window), context_(context), width_(width), height_(height) {}
    SDL_Window* window_;
    void* context_;
    int width_;
    int height_;
};

}  // namespace platform
