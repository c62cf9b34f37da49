/*
 * Feeds SDL events to the platform layer and checks the state the game sees one frame later:
 * focus, screen size, held keys, axes and saved preferences. Small builders make the events,
 * Deliver pushes them into SDL's queue, pumps them and steps the runner, and a table pairs each
 * batch with its expected state. SDL's queue, the screen and the preference store are shared by
 * the whole program, so the fixture and the loop put them into a known state before a case runs.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/HeadlessRunner.h"
#include "platform/app/PlatformEvents.h"
#include "platform/display/Screen.h"
#include "platform/input/DeviceAxes.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInput.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// SDL_Event is a union, so it is zeroed first and then only the members of its window form are
// filled. For a size change, data1 and data2 carry the new width and height.
SDL_Event WindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

SDL_Event Plain(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// Only the key symbol is set and the scancode stays zero, so the code under test has to go by the
// symbol.
SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event PadButton(Uint32 type, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    event.cbutton.button = button;
    return event;
}

SDL_Event PadAxis(Uint8 axis, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = axis;
    event.caxis.value = value;
    return event;
}

SDL_Event Accelerometer(float x, float y, float z) {
    SDL_Event event{};
    event.type = SDL_SENSORUPDATE;
    event.sensor.which = 12345;  // no sensor of that id is open: a reading counts as the accelerometer's
    event.sensor.data[0] = x;
    event.sensor.data[1] = y;
    event.sensor.data[2] = z;
    return event;
}

/// SDL with its dummy video driver: no window, but events pushed into its queue come out of it.
class PlatformEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its video driver when the subsystem starts, so the hint has to come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Drops whatever start-up or an earlier test left in the queue, so that the first pump
        // sees only its own events.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Screen::SetSize(1280, 720);
        PlayerPrefs::Use(PreferenceStore::Open(folder_ / "prefs.sqlite"));
    }
    void TearDown() override {
        // The store is let go before the temporary folder, a member, is removed with its file.
        // Devices are closed while SDL's subsystems are still running.
        PlayerPrefs::Use(nullptr);
        CloseGameDevices();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    /// Pushes the events into SDL's queue, lets the shell pump them as the window does, and runs
    /// one frame, so the input system has taken them in. What the pump returned.
    bool Deliver(const std::vector<SDL_Event>& events) {
        // Each event is copied because SDL_PushEvent takes a pointer to a non-const event. A
        // result of 1 means it was queued; 0 would mean that a filter dropped it.
        for (SDL_Event event : events) EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        const bool open = PumpPlatformEvents(nullptr);
        runner_->Step(1);
        return open;
    }

    /// Whether the saved value is in the store's own file, not only in its log: the file alone,
    /// copied, must hold it (as after a power cut).
    bool SyncedToTheFile(const char* key, int value) {
        // The copy is overwritten on each call, since every case looks twice: before the events
        // and after them.
        const fs::path copy = folder_ / "copy.sqlite";
        fs::copy_file(folder_ / "prefs.sqlite", copy, fs::copy_options::overwrite_existing);
        return PreferenceStore::Open(copy)->GetInt(key) == value;
    }

    TempFolder folder_;
    std::optional<HeadlessRunner> runner_;
};

// The defaults describe a frame in which nothing happened, so a case names only what its events
// change. The designated initialisers must keep the order of these fields. The held list is
// complete, so a key missing from it must be up, while only the axes listed are compared.
struct Expected {
    bool open = true;
    bool focusLost = false;
    bool hasFocus = true;
    bool synced = false;
    std::pair<int, int> screen{1280, 720};
    std::vector<KeyCode> held;
    std::vector<std::pair<const char*, float>> axes;
    bool accelerometer = false;
};

struct EventCase {
    const char* name;
    std::vector<SDL_Event> events;
    Expected expected;
};

// Events in, game state out: what a phone or a desktop sends the game, one frame each.
TEST_F(PlatformEvents, EachEventReachesTheGameAsItsStateForTheFrame) {
    // A stick's y changes sign on the way in: SDL counts down as positive, so -16384 of 32768
    // becomes 0.5. Losing and regaining focus within one frame must leave both facts visible, with
    // focusLost and hasFocus true together.
    const EventCase cases[] = {
        {"window loses focus", {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, {.focusLost = true, .hasFocus = false, .synced = true}},
        {"window minimised", {WindowEvent(SDL_WINDOWEVENT_MINIMIZED)}, {.focusLost = true, .hasFocus = false, .synced = true}},
        {"phone sends the game to the background", {Plain(SDL_APP_WILLENTERBACKGROUND), Plain(SDL_APP_DIDENTERBACKGROUND)},
         {.focusLost = true, .hasFocus = false, .synced = true}},
        {"away and back within a frame", {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {.focusLost = true, .hasFocus = true, .synced = true}},
        {"back in the foreground", {Plain(SDL_APP_DIDENTERFOREGROUND)}, {}},
        {"rotated to portrait", {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 720, 1280)}, {.screen = {720, 1280}}},
        {"resized", {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1920, 1080)}, {.screen = {1920, 1080}}},
        {"a resize to nothing keeps the size", {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0)}, {}},
        {"closed", {Plain(SDL_QUIT)}, {.open = false}},
        {"Tab and Enter", {Key(SDL_KEYDOWN, SDLK_TAB), Key(SDL_KEYDOWN, SDLK_RETURN)}, {.held = {KeyCode::Tab, KeyCode::Return}}},
        {"the phone's back action", {Key(SDL_KEYDOWN, SDLK_AC_BACK)}, {.held = {KeyCode::Escape}}},
        {"pad A, X and the d-pad",
         {PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X),
          PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
         {.held = {KeyCode::PadA, KeyCode::PadX, KeyCode::PadDown}}},
        {"pad B is back", {PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B)}, {.held = {KeyCode::Escape}}},
        {"pad button pressed and let go", {PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_Y), PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_Y)}, {}},
        {"sticks and triggers",
         {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768), PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -16384),
          PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 8192)},
         {.axes = {{DeviceAxes::kLeftStickX, -1.0f}, {DeviceAxes::kLeftStickY, 0.5f}, {DeviceAxes::kRightTrigger, 1.0f}, {DeviceAxes::kLeftTrigger, 0.25f}}}},
        {"a pad unplugged lets go of everything held on it",
         {PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767),
          [] { SDL_Event e{}; e.type = SDL_CONTROLLERDEVICEREMOVED; e.cdevice.which = 7; return e; }()},
         {.axes = {{DeviceAxes::kRightTrigger, 0.0f}}}},
        {"tilted", {Accelerometer(2.5f, 9.5f, -1.0f)},
         {.axes = {{DeviceAxes::kAccelerometerX, 2.5f}, {DeviceAxes::kAccelerometerY, 9.5f}, {DeviceAxes::kAccelerometerZ, -1.0f}}, .accelerometer = true}},
    };
    int round = 0;
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each case, with a value written but not yet synced.
        runner_.reset();
        runner_.emplace();
        CloseGameDevices();
        // The screen size outlives the runner, so without this a case that rotates or resizes
        // would hand its size to the next.
        Screen::SetSize(1280, 720);
        // The store stays the same for all cases, so each round writes a new key; a value synced
        // by an earlier case cannot pass for this one's.
        const std::string key = "Written_" + std::to_string(++round);
        PlayerPrefs::SetInt(key, round);
        // Without this check a synced result would prove nothing, as the value might have reached
        // the file before any event came.
        ASSERT_FALSE(SyncedToTheFile(key.c_str(), round)) << "the log still holds the write";

        EXPECT_EQ(Deliver(c.events), c.expected.open);
        const InputSystem& input = *InputSystem::Current();
        EXPECT_EQ(input.focusLost(), c.expected.focusLost);
        EXPECT_EQ(input.hasFocus(), c.expected.hasFocus);
        EXPECT_EQ(SyncedToTheFile(key.c_str(), round), c.expected.synced);
        EXPECT_EQ(Screen::width(), c.expected.screen.first);
        EXPECT_EQ(Screen::height(), c.expected.screen.second);
        // Goes through every key code from 1 up, so a key that is held but not expected fails as
        // well as one that is missing.
        for (int code = 1; code < static_cast<int>(KeyCode::Count); ++code) {
            const auto key = static_cast<KeyCode>(code);
            const bool expectHeld = std::find(c.expected.held.begin(), c.expected.held.end(), key) != c.expected.held.end();
            EXPECT_EQ(input.key(key), expectHeld) << "key " << code;
        }
        // The tolerance covers the uneven integer range: 8192 of 32767 is about 0.250008, and the
        // table says 0.25.
        for (const auto& [axis, value] : c.expected.axes) EXPECT_NEAR(input.axisRaw(axis), value, 1e-4f) << axis;
        EXPECT_EQ(HasAccelerometer(), c.expected.accelerometer);
    }
}

}  // namespace
