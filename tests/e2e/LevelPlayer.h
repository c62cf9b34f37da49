#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/autopilot/Autopilot.h"
#include "game/autopilot/OnScreenControls.h"
#include "game/flow/Game_over_script.h"
#include "game/keys/ProgressKeys.h"
#include "game/ads/GoogleAdMobController.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/Window.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/input/InputScript.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScript.h"
#include "game/race/SteeringWheel.h"
#include "tests/support/MesaLeaks.h"
#include "tests/support/ScreenShot.h"
#include "tests/support/SettledScreen.h"

/// A player on the shipped levels: holds and releases the on-screen driving buttons with fingers
/// of its own, taps panel buttons, and hands the wheel to the level's autopilot to drive the
/// road. Every input goes through the UI layer as pointer events.
class LevelPlayer : public ::testing::Test {
protected:
    static constexpr uint32_t kRandomSeed = 1;

    /// Progress as the player has it after the showroom: car 0 chosen, so owned.
    void SetUp() override {
        auto store = platform::PreferenceStore::OpenInMemory();
        store_ = store.get();
        platform::PlayerPrefs::Use(std::move(store));
        platform::PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(0), 1);
        GoogleAdMobController::adcounter = 0;
        // Every level shows an interstitial at the finish and at game over, and the house ad's card
        // would take the taps these runs make; a test of the ads puts the house ads back.
        platform::UseAdsBackend(std::make_shared<platform::ScriptedAdsBackend>());
        // The same world every run: the curved horizon's bend and the effects draw from it.
        platform::Random::Shared().InitState(kRandomSeed);
        runner_.SetFrameSeconds(0.02f);
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
    }
    void TearDown() override {
        ReleaseAll();
        platform::UseAdsBackend(nullptr);
        platform::PlayerPrefs::Use(nullptr);
    }

    /// Every key the game keeps, with the value it must hold; keys that must never have been
    /// written are listed with -1.
    void ExpectProgress(const std::map<std::string, int>& expected, const std::string& step) {
        for (const auto& [key, value] : expected) {
            if (value < 0) {
                EXPECT_FALSE(store_->HasKey(key)) << step << ": " << key << " was written";
            } else {
                EXPECT_TRUE(store_->HasKey(key)) << step << ": " << key << " missing";
                EXPECT_EQ(store_->GetInt(key), value) << step << ": " << key;
            }
        }
    }

    platform::GameObject* Car() {
        for (platform::GameObject* object : platform::GameObject::FindGameObjectsWithTag("Vehicle")) {
            if (object->GetComponent<platform::Rigidbody>()) return object;
        }
        return nullptr;
    }

    bool Shown(const std::string& name) {
        platform::GameObject* object = platform::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    /// The finish line is there and has not fired yet.
    bool FinishArmed() {
        platform::GameObject* line = platform::GameObject::Find("Finish Line");
        return line && line->activeInHierarchy() && line->GetComponent<platform::BoxCollider>()->enabled();
    }

    /// Puts a finger on (or lifts it from) the named on-screen control.
    void Hold(const std::string& control, bool held) {
        platform::GameObject* object = platform::GameObject::Find(control);
        ASSERT_NE(object, nullptr) << control;
        controls_.Hold(*object, held);
    }
    /// Turns the on-screen wheel so the car steers by `amount` (-1 full left, 1 full right).
    void Steer(float amount) {
        platform::GameObject* object = platform::GameObject::Find("Steering Wheel");
        ASSERT_NE(object, nullptr);
        controls_.Steer(*object->GetComponent<SteeringWheel>(), amount);
    }
    void ReleaseAll() { controls_.ReleaseAll(); }

    /// Runs until the scene called `name` is the running one; false when it never came.
    bool ReachScene(const std::string& name, float seconds = 10.0f) {
        return runner_.RunUntil([&] { return runner_.scene().name() == name; }, seconds);
    }

    /// Taps a panel button once it is on screen and the screen takes presses (a new scene
    /// ignores them for a moment); false when it never showed.
    bool Tap(const std::string& button, float withinSeconds = 10.0f) {
        const bool shown = runner_.RunUntil(
            [&] {
                platform::GameObject* object = platform::GameObject::Find(button);
                return object && object->activeInHierarchy();
            },
            withinSeconds);
        if (!shown || !RunUntilTheScreenTakesPresses(runner_)) return false;
        runner_.Step();
        const bool tapped = platform::UIScript::Click(button);
        runner_.Step(3);
        return tapped;
    }

    /// The autopilot drives along the road, round the hazards, until the finish fires; the game
    /// time it took. `eachFrame` runs after every frame of the drive.
    double DriveToTheFinish(const std::function<void()>& eachFrame = {}) {
        EngageAutopilot();
        const double start = runner_.engine().clock().time;
        runner_.RunUntil(
            [&] {
                if (eachFrame) eachFrame();
                return !FinishArmed() || Shown("Game Over Panel");
            },
            90.0f);
        EXPECT_FALSE(Shown("Game Over Panel")) << "hit a barrier at " << Car()->transform()->position().x;
        return runner_.engine().clock().time - start;
    }

    /// How long a level's autopilot may take over a road this long: slower than 8 m/s on average
    /// and it is not racing, plus ten seconds for the start.
    static float RaceTimeLimit(float roadLength) { return roadLength / 8.0f + 10.0f; }

    /// How a drive by the level's autopilot ended.
    struct AutopilotRun {
        bool ended = false;      // the finish fired, or the run ended, in time
        bool hazardHit = false;  // the game-over panel opened: a hazard or a fall
    };
    /// The level's autopilot drives until the finish fires or the run ends, `withinSeconds` at most.
    AutopilotRun RunTheAutopilot(float withinSeconds) {
        EngageAutopilot();
        AutopilotRun run;
        run.ended = runner_.RunUntil(
            [&] {
                run.hazardHit = run.hazardHit || Shown("Game Over Panel");
                return run.hazardHit || !FinishArmed();
            },
            withinSeconds);
        return run;
    }

    /// The level's own autopilot takes the wheel (or, with `engaged` false, lets go of it).
    Autopilot& EngageAutopilot(bool engaged = true, bool avoidHazards = true) {
        Autopilot* pilot = runner_.scene().FindObjectOfType<Autopilot>();
        EXPECT_NE(pilot, nullptr) << "the level kit carries the autopilot";
        pilot->engaged = engaged;
        pilot->avoidHazards = avoidHazards;
        return *pilot;
    }

    /// One frame of driving straight at `aim` (world x/z), at up to `cruise` m/s: what a careless
    /// player does, where the autopilot would keep to the road.
    void DriveTowards(platform::Vector3 aim, float cruise) {
        platform::GameObject* car = Car();
        if (!car) return;
        const platform::Vector3 at = car->transform()->position();
        const platform::Vector3 ahead = car->transform()->forward();
        const float heading = std::atan2(ahead.z, ahead.x);
        const float wanted = std::atan2(aim.z - at.z, aim.x - at.x);
        float turn = wanted - heading;  // positive: the aim lies to the left (+z while heading +x)
        while (turn > 3.14159265f) turn -= 6.2831853f;
        while (turn < -3.14159265f) turn += 6.2831853f;
        Steer(std::clamp(-turn * 2.5f, -1.0f, 1.0f));
        const float speed = car->GetComponent<platform::Rigidbody>()->velocity().magnitude();
        Hold("Throttle", speed < cruise);
        Hold("Brake", speed > cruise + 5.0f);
        runner_.Step();
    }

    /// The autopilot drives, keeping to the centre line, until the first barrier is near; then the
    /// car goes straight into it. False when the game-over panel never opened.
    bool DriveIntoTheFirstBarrier(float withinSeconds = 60.0f) {
        platform::Vector3 first{1e9f, 0, 0};
        for (Game_over_script* hazard : runner_.scene().FindObjectsOfType<Game_over_script>()) {
            if (hazard->transform()->position().x < first.x) first = hazard->transform()->position();
        }
        Autopilot& pilot = EngageAutopilot(true, false);
        const bool over = runner_.RunUntil(
            [&] {
                if (pilot.engaged && Car()->transform()->position().x > first.x - 30.0f) {
                    pilot.engaged = false;
                    runner_.Step();  // its fingers lift
                }
                if (!pilot.engaged) DriveTowards(first, 18.0f);
                return Shown("Game Over Panel");
            },
            withinSeconds);
        ReleaseAll();
        return over;
    }

    /// The autopilot drives until `arrived` holds (checked every frame) or `withinSeconds` pass;
    /// then it lets go, its fingers lifted. False when it never arrived.
    template <typename Arrived>
    bool DriveUntil(Arrived arrived, float withinSeconds) {
        EngageAutopilot();
        const bool there = runner_.RunUntil(arrived, withinSeconds);
        EngageAutopilot(false);
        runner_.Step();
        return there;
    }

    /// Draws two frames and saves the second next to the test program as `name`.png; an empty
    /// shot, with `skipped_` saying why, where no GL context opens. The first shot opens the
    /// offscreen window, `width` by `height` (driving to a spot headless first is much quicker).
    ScreenShot Take(const std::string& name, int width = 1280, int height = 720) {
        std::string error;
        if (!window_ && !StartDrawing(error, width, height)) {
            skipped_ = error;
            return {};
        }
        runner_.Step(2);
        return SaveShot(name);
    }

    /// Saves the frame drawn last next to the test program as `name`.png and reads it back.
    static ScreenShot SaveShot(const std::string& name) {
        const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / (name + ".png");
        EXPECT_TRUE(platform::SaveScreenshot(file.string()));
        ScreenShot shot = ScreenShot::Read(file.string());
        EXPECT_GT(shot.width, 0) << file;
        return shot;
    }

    /// Starts drawing into an offscreen window from the next frame on. False, with `error` set,
    /// where no GL ES 3 context exists.
    bool StartDrawing(std::string& error, int width = 1280, int height = 720) {
        window_ = platform::Window::OpenOffscreen(width, height, error);
        if (!window_) return false;
        PinMesaLibraries();
        return runner_.engine().GetOrAddSystem<platform::RenderSystem>().AttachGraphics(error);
    }

    std::string skipped_;
    std::unique_ptr<platform::Window> window_;  // declared first: the GL context outlives the renderer
    platform::PreferenceStore* store_ = nullptr;
    platform::HeadlessRunner runner_;
    OnScreenControls controls_;
};
