/*
 * Passes each SDL event to the input system first, then acts on the few that concern the app as a
 * whole: leaving the foreground, resizing and quitting.
 */
#include "platform/app/PlatformEvents.h"

#include <SDL.h>

#include "platform/display/Screen.h"
#include "platform/input/SdlInput.h"
#include "platform/prefs/PlayerPrefs.h"

namespace platform {

bool HandlePlatformEvent(const SDL_Event& event, SDL_Window* window) {
    FeedSdlEvent(event);
    const bool windowEvent = event.type == SDL_WINDOWEVENT;
    if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND ||
        (windowEvent && (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED))) {
        PlayerPrefs::Sync();
    }
    if (windowEvent && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // The renderer and the cameras work in drawable pixels, which differ from window units
        // on high-density displays.
        int width = event.window.data1;
        int height = event.window.data2;
        if (window) SDL_GL_GetDrawableSize(window, &width, &height);
        // A size of 0 is not passed on, so Screen keeps the size it had.
        if (width > 0 && height > 0) Screen::SetSize(width, height);
    }
    return event.type != SDL_QUIT;
}

bool PumpPlatformEvents(SDL_Window* window) {
    SDL_Event event;
    // The handler stands left of the && below, so events queued after a quit are still handled and
    // open stays false.
    bool open = true;
    while (SDL_PollEvent(&event)) open = HandlePlatformEvent(event, window) && open;
    return open;
}

}  // namespace platform
