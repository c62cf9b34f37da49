#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/flow/Game_over_script.h"
#include "game/keys/ProgressKeys.h"
#include "game/ads/GoogleAdMobController.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/Window.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/input/InputScript.h"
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
#include "splines/former/SplineFormer.h"
#include "tests/support/ScreenShot.h"
#include "tests/support/MesaLeaks.h"

/// A player on the shipped levels: holds and releases the on-screen driving buttons with fingers
/// of its own, taps panel buttons, and steers by looking at the road ahead (its centre line) and
/// the barriers on it. Every input goes through the UI layer as pointer events.
class LevelPlayer : public ::testing::Test {
protected:
    /// Progress as the player has it after the showroom: car 0 chosen, so owned.
    void SetUp() override {
        auto store = platform::PreferenceStore::OpenInMemory();
        store_ = store.get();
        platform::PlayerPrefs::Use(std::move(store));
        platform::PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(0), 1);
        GoogleAdMobController::adcounter = 0;
        runner_.SetFrameSeconds(0.02f);
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
    }
    void TearDown() override {
        ReleaseAll();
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

    /// Puts a finger on (or lifts it from) the named on-screen control.
    void Hold(const std::string& control, bool held) {
        auto& finger = fingers_[control];
        if (finger.id == 0) finger.id = static_cast<int>(fingers_.size());
        if (held == finger.down) return;
        if (held) {
            platform::GameObject* object = platform::GameObject::Find(control);
            ASSERT_NE(object, nullptr) << control;
            platform::InputScript::BeginTouch(finger.id, object->GetComponent<platform::UIRect>()->ScreenCenter());
        } else {
            platform::InputScript::EndTouch(finger.id);
        }
        finger.down = held;
    }
    /// Turns the on-screen wheel with a finger kept on its rim, so the car steers by `amount`
    /// (-1 full left, 1 full right). The finger moves round the rim a little each frame, as a
    /// thumb does; the wheel counts the turn from where the finger went down.
    void Steer(float amount) {
        platform::GameObject* object = platform::GameObject::Find("Steering Wheel");
        ASSERT_NE(object, nullptr);
        auto* wheel = object->GetComponent<SteeringWheel>();
        const platform::Vector2 centre = object->GetComponent<platform::UIRect>()->ScreenCenter();
        const float radius = 0.35f * object->GetComponent<platform::UIRect>()->size.x;
        // The published value is returnValue / maxAngle per degree of turn, clockwise positive.
        const float wanted = amount * wheel->maxAngle / wheel->returnValue;
        auto& finger = fingers_["Steering Wheel"];
        if (finger.id == 0) finger.id = static_cast<int>(fingers_.size());
        auto at = [&](float degrees) {
            const float radians = degrees * 0.017453293f;
            return platform::Vector2{centre.x + radius * std::sin(radians), centre.y + radius * std::cos(radians)};
        };
        if (!finger.down) {
            wheelDegrees_ = 0.0f;
            platform::InputScript::BeginTouch(finger.id, at(0.0f));
            finger.down = true;
            return;
        }
        wheelDegrees_ += std::clamp(wanted - wheelDegrees_, -15.0f, 15.0f);
        platform::InputScript::MoveTouch(finger.id, at(wheelDegrees_));
    }

    void ReleaseAll() {
        for (auto& [control, finger] : fingers_) {
            if (finger.down) platform::InputScript::EndTouch(finger.id);
            finger.down = false;
        }
    }

    /// Taps a panel button once it is on screen; false when it never showed.
    bool Tap(const std::string& button, float withinSeconds = 10.0f) {
        const bool shown = runner_.RunUntil(
            [&] {
                platform::GameObject* object = platform::GameObject::Find(button);
                return object && object->activeInHierarchy();
            },
            withinSeconds);
        if (!shown) return false;
        runner_.Step();
        const bool tapped = platform::UIScript::Click(button);
        runner_.Step(3);
        return tapped;
    }

    bool FinishArmed() {
        platform::GameObject* line = platform::GameObject::Find("Finish Line");
        return line && line->activeInHierarchy() && line->GetComponent<platform::BoxCollider>()->enabled();
    }

    bool Shown(const std::string& name) {
        platform::GameObject* object = platform::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }

    /// Drives along the road, round the barriers, until the finish fires; the game time it took.
    double DriveToTheFinish() {
        const std::vector<platform::Vector3> line = RoadLine();
        const double start = runner_.engine().clock().time;
        while (FinishArmed() && runner_.engine().clock().time - start < 90.0) {
            DriveTowards(AimPast(line, Car()->transform()->position().x, 12.0f), 18.0f);
            EXPECT_FALSE(Shown("Game Over Panel")) << "hit a barrier at " << Car()->transform()->position().x;
            if (Shown("Game Over Panel")) break;
        }
        ReleaseAll();
        return runner_.engine().clock().time - start;
    }

    /// The road's centre line as the player sees it: points along the road in world space.
    std::vector<platform::Vector3> RoadLine() {
        auto* road = platform::GameObject::Find("Road")->GetComponent<SplineFormer>();
        return road->GetSplinePoints(600);
    }

    /// One frame of driving towards `aim` (world x/z), at up to `cruise` m/s.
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

    /// The point of the road line `lookAhead` metres further along x than `x`, moved aside from
    /// any barrier coming up so the car passes on its open side.
    platform::Vector3 AimPast(const std::vector<platform::Vector3>& line, float x, float lookAhead) {
        platform::Vector3 aim = line.back();
        for (const platform::Vector3& point : line) {
            if (point.x >= x + lookAhead) {
                aim = point;
                break;
            }
        }
        // The nearest hazard coming up decides the side; two in a row on alternate halves make
        // the car weave.
        float nearest = x + 40.0f;
        for (Game_over_script* hazard : runner_.scene().FindObjectsOfType<Game_over_script>()) {
            const platform::Vector3 h = hazard->transform()->position();
            if (h.x < x - 3.0f || h.x > nearest) continue;
            nearest = h.x;
            aim.z = RoadZ(line, h.x) + (h.z > RoadZ(line, h.x) ? -2.4f : 2.4f);
        }
        return aim;
    }

    /// A speed the car can hold over the road `x` to `x + 45` m: slower into tight bends (about
    /// 5 m/s² sideways at most), never above `top`.
    static float CruiseFor(const std::vector<platform::Vector3>& line, float x, float top) {
        float speed = top;
        for (size_t i = 1; i + 1 < line.size(); ++i) {
            if (line[i].x < x || line[i].x > x + 45.0f) continue;
            const platform::Vector3 a = line[i - 1], b = line[i], c = line[i + 1];
            // Radius of the circle through three neighbouring points, in the ground plane.
            const float ab = std::hypot(b.x - a.x, b.z - a.z), bc = std::hypot(c.x - b.x, c.z - b.z), ca = std::hypot(a.x - c.x, a.z - c.z);
            const float twiceArea = std::abs((b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x));
            if (twiceArea < 1e-5f) continue;
            const float radius = ab * bc * ca / (2.0f * twiceArea);
            speed = std::min(speed, std::max(9.0f, std::sqrt(5.0f * radius)));
        }
        return speed;
    }

    static float RoadZ(const std::vector<platform::Vector3>& line, float x) {
        for (size_t i = 1; i < line.size(); ++i) {
            if (line[i].x >= x) {
                const float f = (x - line[i - 1].x) / std::max(line[i].x - line[i - 1].x, 1e-4f);
                return line[i - 1].z + (line[i].z - line[i - 1].z) * f;
            }
        }
        return line.back().z;
    }

    /// One frame of driving along the road line the way the scripted player drives a level:
    /// round the hazards, slower into tight bends.
    void DriveAlong(const std::vector<platform::Vector3>& line) {
        const float x = Car()->transform()->position().x;
        DriveTowards(AimPast(line, x, 12.0f), CruiseFor(line, x, 19.0f));
    }

    /// Starts drawing into an offscreen 1280x720 window from the next frame on (driving to a spot
    /// headless first is much quicker). False, with `error` set, where no GL ES 3 context exists.
    /// Draws two frames and saves the second next to the test program as `name`.png; an empty
    /// shot, with `skipped_` saying why, where no GL context opens.
    ScreenShot Take(const std::string& name) {
        std::string error;
        if (!window_ && !StartDrawing(error)) {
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

    bool StartDrawing(std::string& error) {
        window_ = platform::Window::OpenOffscreen(1280, 720, error);
        if (!window_) return false;
        PinMesaLibraries();
        return runner_.engine().GetOrAddSystem<platform::RenderSystem>().AttachGraphics(error);
    }

    struct Finger {
        int id = 0;
        bool down = false;
    };
    std::string skipped_;
    float wheelDegrees_ = 0.0f;
    std::unique_ptr<platform::Window> window_;  // declared first: the GL context outlives the renderer
    platform::PreferenceStore* store_ = nullptr;
    platform::HeadlessRunner runner_;
    std::map<std::string, Finger> fingers_;
};
