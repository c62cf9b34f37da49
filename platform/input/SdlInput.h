#pragma once

union SDL_Event;

namespace platform {

/// Hands one window event to the input system. The window calls it for every SDL event.
/// Touches get small finger ids (the lowest free one); on a desktop the left mouse button acts
/// as a touch too, so the game plays with a mouse. Game controllers are opened as they are
/// plugged in and let go when unplugged (their held buttons and axes are released then); their B
/// button is the back action, like Esc. Losing focus or going to the background, and coming
/// back, reach the input system as focus changes.
void FeedSdlEvent(const SDL_Event& event);

/// Opens the game controllers and the accelerometer connected at start (later controllers come
/// as plug-in events). Needs SDL's game controller and sensor subsystems; without them nothing opens.
void OpenGameDevices();

/// Whether the device has an accelerometer: one was opened, or a reading of one arrived.
bool HasAccelerometer();

/// Forgets the controllers and the accelerometer (closing them), as at start.
void CloseGameDevices();

}  // namespace platform
