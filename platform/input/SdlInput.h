#pragma once

union SDL_Event;

namespace platform {

/// Hands one window event to the input system. The window calls it for every SDL event.
/// Touches get small finger ids (the lowest free one); on a desktop the left mouse button acts
/// as a touch too, so the game plays with a mouse.
void FeedSdlEvent(const SDL_Event& event);

}  // namespace platform
