#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <set>
#include <string>

#include "game/autopilot/DrivingControls.h"
#include "game/flow/finishScript.h"
#include "game/flow/PauseMenu.h"
#include "game/race/GamepadDriving.h"
#include "platform/app/PlatformEvents.h"
#include "platform/engine/Time.h"
#include "platform/input/DeviceAxes.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/ui/UISystem.h"
#include "tests/e2e/LevelPlayer.h"

using namespace platform;

namespace {

void Push(SDL_Event event) { EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

void PushButton(Uint8 button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.button = button;
    Push(event);
}

void PushAxis(Uint8 axis, float unit) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = axis;
    event.caxis.value = static_cast<Sint16>(std::lround(std::clamp(unit, -1.0f, 1.0f) * 32767.0f));
    Push(event);
}

/// The autopilot's hands on a game controller: every act becomes the SDL event a pad in a
/// player's hands sends (gas on the right trigger, brake on the left, the stick for the wheel or
/// the steering buttons, Back for the reset button), into SDL's queue, so the game hears them
/// through its window's event pump like any other.
class PadHands final : public DrivingControls {
public:
    explicit PadHands(const Autopilot& pilot)
        : throttle_(pilot.throttle.get()), brake_(pilot.brake.get()), left_(pilot.steerLeft.get()), right_(pilot.steerRight.get()),
          reset_(pilot.resetButton.get()) {}

    void Hold(const GameObject& control, bool held) override {
        if (held == holding(control)) return;
        if (held) {
            held_.insert(&control);
        } else {
            held_.erase(&control);
        }
        if (&control == throttle_) PushAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, held ? 1.0f : 0.0f);
        if (&control == brake_) PushAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, held ? 1.0f : 0.0f);
        if (&control == left_ || &control == right_) {
            const float stick = (held_.count(right_) ? 1.0f : 0.0f) - (held_.count(left_) ? 1.0f : 0.0f);
            PushAxis(SDL_CONTROLLER_AXIS_LEFTX, stick);
        }
    }
    void Steer(const SteeringWheel&, float amount) override { SteerBy(amount); }
    void Tap(const GameObject& button) override {
        if (&button != reset_) return;
        PushButton(SDL_CONTROLLER_BUTTON_BACK, true);
        PushButton(SDL_CONTROLLER_BUTTON_BACK, false);
        ++resets_;
    }
    void ReleaseAll() override {
        for (const GameObject* control : std::set<const GameObject*>(held_)) Hold(*control, false);
        SteerBy(0.0f);
    }
    bool holding(const GameObject& control) const override { return held_.count(&control) != 0; }

    int resets() const { return resets_; }

private:
    // The stick position that steers by `amount` past the driving's dead zone.
    void SteerBy(float amount) {
        const float deadZone = GamepadDriving{}.stickDeadZone;
        const float stick = amount == 0.0f ? 0.0f : std::copysign(deadZone + std::fabs(amount) * (1.0f - deadZone), amount);
        if (stick == stick_) return;
        stick_ = stick;
        PushAxis(SDL_CONTROLLER_AXIS_LEFTX, stick);
    }

    const GameObject* throttle_;
    const GameObject* brake_;
    const GameObject* left_;
    const GameObject* right_;
    const GameObject* reset_;
    std::set<const GameObject*> held_;
    float stick_ = 0.0f;
    int resets_ = 0;
};

/// A player with a game controller and no touch screen: SDL (its dummy video driver, no window)
/// takes the pad's events, and the game's event pump hands them over before every frame.
class GamepadPlay : public LevelPlayer {
protected:
    void SetUp() override {
        LevelPlayer::SetUp();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        LevelPlayer::TearDown();
    }

    /// One frame with whatever the pad sent since the last.
    void Frame() {
        PumpPlatformEvents(nullptr);
        runner_.Step();
        touched_ = touched_ || Input::touchCount() > 0;
    }
    void Press(Uint8 button) {
        PushButton(button, true);
        Frame();
        PushButton(button, false);
        Frame();
    }
    GameObject* Focused() { return UISystem::Current()->focus().focused(); }
    std::string FocusedName() { return Focused() ? Focused()->name : "(nothing)"; }

    /// Moves the focus with the d-pad toward the named button, as a player watching the frame
    /// does; false when it does not get there in a dozen presses.
    bool FocusOn(const std::string& name) {
        if (!Focused()) Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // the first press shows the focus
        GameObject* target = GameObject::Find(name);
        if (!target) return false;
        for (int press = 0; press < 12 && Focused() != target; ++press) {
            if (!Focused()) return false;
            const Vector2 from = Focused()->GetComponent<UIRect>()->ScreenCenter();
            const Vector2 to = target->GetComponent<UIRect>()->ScreenCenter();
            const Vector2 way = to - from;
            if (std::fabs(way.y) > std::fabs(way.x)) {
                Press(way.y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
            } else {
                Press(way.x > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT);
            }
        }
        return Focused() == target;
    }
    bool ReachSceneByPad(const std::string& name, float seconds = 10.0f) {
        return runner_.RunUntil(
            [&] {
                PumpPlatformEvents(nullptr);
                return runner_.scene().name() == name;
            },
            seconds);
    }

    bool touched_ = false;
};

// From the home screen to the finish of the first level and on, with the pad alone: the d-pad and
// A through the menus, the triggers and the stick on the road.
TEST_F(GamepadPlay, ALevelFromHomeToTheFinishWithThePadAlone) {
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(0));
    runner_.Step(2);
    ASSERT_TRUE(FocusOn("Play")) << "focus stayed on " << FocusedName();
    Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(ReachSceneByPad("Level Map"));
    runner_.Step(2);
    ASSERT_NE(Focused(), nullptr) << "a screen opened while the pad is in use shows the focus at once";
    ASSERT_TRUE(FocusOn("Level 1 Tile")) << "focus stayed on " << FocusedName();
    Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(ReachSceneByPad("Level 1", 15.0f));
    runner_.Step(2);
    ASSERT_NE(Car(), nullptr);
    EXPECT_EQ(Focused(), nullptr) << "nothing on the driving screen takes the focus (the d-pad would steer it away)";

    // The level's own driver decides; its hands are the pad's.
    Autopilot& pilot = EngageAutopilot();
    PadHands pad(pilot);
    pilot.DriveThrough(&pad);
    bool hazard = false;
    bool gasSeen = false;
    const bool finished = runner_.RunUntil(
        [&] {
            PumpPlatformEvents(nullptr);
            touched_ = touched_ || Input::touchCount() > 0;
            gasSeen = gasSeen || Input::GetAxisRaw(DeviceAxes::kRightTrigger) > 0.5f;
            hazard = hazard || Shown("Game Over Panel");
            return hazard || !FinishArmed();
        },
        RaceTimeLimit(LevelRoad::Of(runner_.scene()).length));
    pilot.DriveThrough(nullptr);
    EXPECT_TRUE(finished) << "no finish in time, car at " << Car()->transform()->position().x;
    EXPECT_FALSE(hazard) << "hit a hazard at " << Car()->transform()->position().x;
    EXPECT_TRUE(gasSeen) << "the right trigger was the gas";
    EXPECT_FALSE(touched_) << "not one touch reached the game";
    EXPECT_EQ(pad.resets(), pilot.resets());

    // The celebration ends on a panel whose buttons the pad reaches too.
    ASSERT_TRUE(runner_.RunUntil([&] { return Shown("Collect Button"); }, 12.0f));
    runner_.Step(2);
    ASSERT_NE(Focused(), nullptr) << "the finish panel takes the focus";
    ASSERT_TRUE(FocusOn("Collect Button")) << "focus stayed on " << FocusedName();
    Press(SDL_CONTROLLER_BUTTON_A);
    // A car not owned yet is offered, claimed with A, and the next level starts with it.
    ASSERT_TRUE(runner_.RunUntil([&] { return Shown("Claim Panel"); }, 8.0f));
    runner_.Step(2);
    const auto* finish = runner_.scene().FindObjectOfType<finishScript>();
    ASSERT_NE(finish, nullptr);
    const int offer = finish->claimedCar();
    ASSERT_GT(offer, 0) << "a car not owned yet is on the claim stand";
    ASSERT_TRUE(FocusOn("Claim Button")) << "focus stayed on " << FocusedName();
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(offer)), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentCar), offer);
    EXPECT_TRUE(ReachSceneByPad("Level 2", 15.0f));
    EXPECT_FALSE(touched_) << "not one touch reached the game";
}

// Start pauses and resumes; B (the back action) pauses and then goes home; losing focus pauses and
// the menu is what the player comes back to.
TEST_F(GamepadPlay, PauseFromThePadAndWhenTheGameGoesToTheBackground) {
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(1));
    runner_.Step(2);
    auto* menu = runner_.scene().FindObjectOfType<PauseMenu>();
    ASSERT_NE(menu, nullptr);
    Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(menu->paused());
    EXPECT_TRUE(Shown("Pause Panel"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_NE(Focused(), nullptr) << "the pause menu takes the focus";
    Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(menu->paused());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    SDL_Event away{};
    away.type = SDL_APP_WILLENTERBACKGROUND;
    Push(away);
    Frame();
    EXPECT_TRUE(menu->paused()) << "sent to the background, the level stops";
    SDL_Event back{};
    back.type = SDL_APP_DIDENTERFOREGROUND;
    Push(back);
    Frame();
    Frame();
    EXPECT_TRUE(menu->paused()) << "coming back shows the pause menu, not the race running on";
    EXPECT_TRUE(Shown("Pause Panel"));

    Press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_FALSE(menu->paused());
    Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(menu->paused()) << "B is back: the first press pauses";
    Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(ReachSceneByPad("Home")) << "and the second goes home";
}

}  // namespace
