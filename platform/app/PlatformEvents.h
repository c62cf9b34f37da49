#pragma once

struct SDL_Window;
union SDL_Event;

namespace platform {

/// What the game's shell does with one event from the system, beside handing it to the input
/// system: a phone may end a game in the background without warning, so losing focus or going to
/// the background makes saved progress safe at once; a resize or a rotation sets the screen size
/// before the next frame lays out the interface. `window` gives the drawable size in pixels; null
/// (tests) takes the size the event carries. False for the event that closes the game.
bool HandlePlatformEvent(const SDL_Event& event, SDL_Window* window);

/// Handles every event waiting in SDL's queue; false once one of them closed the game.
bool PumpPlatformEvents(SDL_Window* window);

}  // namespace platform
