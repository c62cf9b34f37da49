/*
 * Plays a whole track scene without a display, feeding touches and keys to its on-screen controls
 * and reading the result from the car's demands, the camera, the pause menu and the time scale.
 * Input is queued first and takes effect in the next runner step, so the tests alternate between
 * the two. Time scale, preferences, screen size and the wheel's axis are shared by the whole
 * process and are put back around or within the tests. Further tests cover scene reloads, the
 * stored steering choice and the layout on several screen sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/flow/PauseMenu.h"
#include "game/race/SteeringChoice.h"
#include "game/race/SteeringWheel.h"
#include "game/race/VehicleCamera.h"
#include "game/race/VehicleControl.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/display/Screen.h"
#include "platform/engine/Time.h"
#include "platform/input/InputScript.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/PressFeedback.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "tests/support/StoredValue.h"
#include "tests/support/TempFolder.h"
#include "tests/support/SettledScreen.h"

using namespace platform;

namespace {

/// The test track as shipped, with its driving rig, played through pointer events on the rig's
/// own buttons (one physics step per frame).
class DrivingRig : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        // The axis is static and outlives a scene, so a wheel left turned by an earlier test would
        // steer this one's car.
        SteeringWheel::axis = 0.0f;
        ASSERT_TRUE(runner.scenes().LoadBuildList());
        ASSERT_TRUE(runner.scenes().LoadSceneImmediately("Test Track"));
        // The camera looks up its vehicle once per frame, so one frame has to pass before
        // vehicle() can be checked. A failed assertion in SetUp skips the test body, which may
        // therefore use both pointers unchecked.
        runner.Step();
        camera = runner.scene().FindObjectOfType<VehicleCamera>();
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(camera->vehicle(), nullptr);
        car = camera->vehicle();
    }
    void TearDown() override {
        // Some tests end with the game still paused. Without this the next one would start with
        // time standing still.
        Time::SetTimeScale(1.0f);
        PlayerPrefs::Use(nullptr);
    }

    // Gives the screen point at which to press a control. The control must be visible at the time
    // of the call, as Find passes over hidden objects. An assertion that returns early is not
    // possible in a function with a result, so a missing name records a failure and yields the
    // zero vector.
    static Vector2 CenterOf(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetComponent<UIRect>()->ScreenCenter() : Vector2{};
    }
    // Presses and releases in separate frames, so that the button sees both a down and an up. The
    // default finger 9 keeps clear of the low numbers the tests use for fingers they hold down. A
    // failed assertion here leaves only this helper, not the calling test.
    void Tap(const std::string& name, int finger = 9) {
        ASSERT_TRUE(RunUntilTheScreenTakesPresses(runner));
        InputScript::BeginTouch(finger, CenterOf(name));
        runner.Step();
        InputScript::EndTouch(finger);
        runner.Step();
    }

    HeadlessRunner runner{{}, 0.02f};
    // Both pointers belong to the scene that SetUp loaded. Tests that load another scene must not
    // use them afterwards and look objects up again instead.
    VehicleCamera* camera = nullptr;
    VehicleControl* car = nullptr;
};

TEST_F(DrivingRig, TwoFingersHoldTwoPedalsAndEachLetsGoOnItsOwn) {
    InputScript::BeginTouch(1, CenterOf("Throttle"));
    InputScript::BeginTouch(2, CenterOf("Hand Brake"));
    runner.Step();
    EXPECT_EQ(car->demands.accelFwd, 1.0f);
    EXPECT_TRUE(car->demands.brake);
    InputScript::BeginTouch(3, CenterOf("Boost"));
    runner.Step(5);
    EXPECT_TRUE(car->demands.shift);
    EXPECT_EQ(car->demands.accelFwd, 1.0f) << "held, not tapped";

    // Only the middle finger of the three lifts. The other two demands must survive, which shows
    // that presses are tracked by finger and not as one shared state.
    InputScript::EndTouch(2);
    runner.Step();
    EXPECT_FALSE(car->demands.brake);
    EXPECT_EQ(car->demands.accelFwd, 1.0f);
    EXPECT_TRUE(car->demands.shift);
    runner.RunFor(2.0f);
    EXPECT_GT(car->speed, 20.0f) << "the held throttle drives the car";

    InputScript::EndTouch(1);
    InputScript::EndTouch(3);
    runner.Step();
    EXPECT_EQ(car->demands.accelFwd, 0.0f);
    EXPECT_FALSE(car->demands.shift);

    // Braking has its own field and runs downwards: -1 is fully pressed and 0 is released, while
    // the throttle goes up to +1.
    InputScript::BeginTouch(4, CenterOf("Brake"));
    runner.Step();
    EXPECT_EQ(car->demands.accelBack, -1.0f);
    InputScript::EndTouch(4);
    runner.Step();
    EXPECT_EQ(car->demands.accelBack, 0.0f);
}

TEST_F(DrivingRig, AFingerThatSlidesOffAPedalStillReleasesIt) {
    InputScript::BeginTouch(1, CenterOf("Throttle"));
    runner.Step();
    // The new point is far from the pedal, near the middle of a 1280×720 screen. The press stays
    // with the pedal it began on until the finger lifts, so the throttle must neither drop out
    // here nor stick after the release.
    InputScript::MoveTouch(1, {640.0f, 400.0f});
    runner.Step();
    EXPECT_EQ(car->demands.accelFwd, 1.0f);
    InputScript::EndTouch(1);
    runner.Step();
    EXPECT_EQ(car->demands.accelFwd, 0.0f);
}

TEST_F(DrivingRig, HeldButtonsShowThatTheyArePressed) {
    Image& pedal = *GameObject::Find("Throttle")->GetComponent<Image>();
    // A copy, not a reference: the image's own colour changes during the press, and the last check
    // needs the value from before it.
    const Color released = pedal.color;
    InputScript::BeginTouch(1, CenterOf("Throttle"));
    runner.Step();
    EXPECT_TRUE(GameObject::Find("Throttle")->GetComponent<PressFeedback>()->pressed());
    EXPECT_LT(pedal.color.g, released.g) << "darker while held";
    InputScript::EndTouch(1);
    runner.Step();
    EXPECT_EQ(pedal.color, released);
}

TEST_F(DrivingRig, DraggingTheWheelSteersAndItsSpinBackCentresTheSteering) {
    const Vector2 center = CenterOf("Steering Wheel");
    // The grip starts at the top of the rim, 90 pixels above the centre. Step i turns it by i × 10
    // degrees: at i = 3 the offset is (45, 77.9), and at i = 9 it is (90, 0), the rightmost point.
    // Small steps, one per frame, make it a continuous drag rather than a jump.
    InputScript::BeginTouch(1, {center.x, center.y + 90.0f});
    runner.Step();
    // A quarter turn clockwise, through the right-hand side of the rim.
    for (int i = 1; i <= 9; ++i) {
        const float radians = static_cast<float>(i) * 10.0f * 3.14159265f / 180.0f;
        InputScript::MoveTouch(1, {center.x + 90.0f * std::sin(radians), center.y + 90.0f * std::cos(radians)});
        runner.Step();
    }
    EXPECT_GT(car->demands.steerAmount, 0.5f) << "turned right";
    EXPECT_LE(car->demands.steerAmount, 1.0f);
    InputScript::EndTouch(1);
    // The wheel needs time to unwind after the release. The demand must then be exactly 0, as a
    // small remainder would keep the car pulling to one side.
    runner.RunFor(1.0f);
    EXPECT_EQ(car->demands.steerAmount, 0.0f) << "the wheel spun back and took the steering with it";
}

TEST_F(DrivingRig, KeyboardDrivesThroughTheSameOperations) {
    InputScript::PressKey(KeyCode::W);
    InputScript::PressKey(KeyCode::LeftArrow);
    runner.Step();
    EXPECT_EQ(car->demands.accelFwd, 1.0f);
    EXPECT_EQ(car->demands.steerAmount, -1.0f);
    InputScript::PressKey(KeyCode::Space);
    InputScript::PressKey(KeyCode::RightShift);
    runner.Step();
    EXPECT_TRUE(car->demands.brake);
    EXPECT_TRUE(car->demands.shift);
    // Four releases and one new press arrive in the same frame. Each released key must clear its
    // own demand without disturbing the brake that the down arrow sets.
    InputScript::ReleaseKey(KeyCode::W);
    InputScript::ReleaseKey(KeyCode::LeftArrow);
    InputScript::ReleaseKey(KeyCode::Space);
    InputScript::ReleaseKey(KeyCode::RightShift);
    InputScript::PressKey(KeyCode::DownArrow);
    runner.Step();
    EXPECT_EQ(car->demands.accelFwd, 0.0f);
    EXPECT_EQ(car->demands.accelBack, -1.0f);
    EXPECT_EQ(car->demands.steerAmount, 0.0f);
    EXPECT_FALSE(car->demands.brake);
    EXPECT_FALSE(car->demands.shift);
    InputScript::ReleaseKey(KeyCode::DownArrow);
    // Lets the release of the down arrow take effect before the touch part begins, so that part
    // runs with no key changing.
    runner.Step();

    // A key left alone does not take back a pedal the player holds on screen.
    InputScript::BeginTouch(1, CenterOf("Throttle"));
    runner.Step(3);
    EXPECT_EQ(car->demands.accelFwd, 1.0f);
    InputScript::EndTouch(1);

    InputScript::PressKey(KeyCode::G);
    runner.Step();
    // The key is read before this frame's count-down.
    EXPECT_FLOAT_EQ(camera->resetCoolDown(), VehicleCamera::kResetCoolDown - 0.02f) << "G resets the car";
    InputScript::ReleaseKey(KeyCode::G);
    InputScript::PressKey(KeyCode::C);
    runner.Step();
    EXPECT_EQ(camera->Switch, 1);
}

TEST_F(DrivingRig, TheChaseViewSeesPastItsOwnCarAndPullsInAtTheTrackWall) {
    // Measures from the camera to the point above the car that it looks at. Everything is read at
    // the time of the call, so the same lambda serves both halves of the test.
    const auto viewDistance = [&] {
        const Vector3 lookPoint = car->transform()->position() + Vector3(0.0f, camera->height, 0.0f);
        return Vector3::Distance(camera->transform()->position(), lookPoint);
    };
    InputScript::BeginTouch(1, CenterOf("Throttle"));
    runner.RunFor(2.0f);
    EXPECT_NEAR(viewDistance(), camera->distance, 1e-3f) << "nothing blocks the view in the open";
    // The throttle must be released, and a frame run to deliver that, before the car is parked. A
    // demand still held would drive it away from the wall.
    InputScript::EndTouch(1);
    runner.Step();

    // Parked facing south with its tail 2.5 m from the north wall (its face at z 239.5).
    Rigidbody& body = *car->GetComponent<Rigidbody>();
    body.MovePosition({0.0f, 0.6f, 237.0f});
    body.MoveRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    body.SetVelocity(Vector3::zero());
    // The view trails the car's turn, so it needs a while to swing round behind the parked car. At
    // its full distance it would then lie beyond the wall's face.
    runner.RunFor(3.0f);
    EXPECT_LT(viewDistance(), camera->distance - 3.0f) << "pulled in to the wall";
    EXPECT_NEAR(camera->transform()->position().z, 239.5f, 0.01f) << "on the wall's face, not behind it";
}

TEST_F(DrivingRig, ViewAndResetButtonsCallTheCamera) {
    // View 0 is the chase view and the car brings two mounts, so three taps run 1, 2 and back to
    // 0.
    Tap("Camera");
    EXPECT_EQ(camera->Switch, 1);
    Tap("Camera");
    Tap("Camera");
    EXPECT_EQ(camera->Switch, 0);
    Tap("Reset");
    // The bound leaves room for the few 0.02 s frames that may be counted off the two seconds
    // before the tap returns.
    EXPECT_GT(camera->resetCoolDown(), 1.9f);
}

TEST_F(DrivingRig, PauseStopsTimeAndPhysicsUntilResumed) {
    InputScript::BeginTouch(1, CenterOf("Throttle"));
    runner.RunFor(1.5f);
    ASSERT_GT(car->speed, 5.0f);
    // Finger 1 keeps holding the throttle through the pause, so the menu is worked with another
    // finger. That hold is what makes the car drive on after the resume.
    Tap("Pause", 2);
    auto* menu = runner.scene().FindObjectOfType<PauseMenu>();
    ASSERT_TRUE(menu->paused());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(GameObject::Find("Pause"), nullptr) << "the pause button hides behind its panel";
    const Vector3 frozen = car->transform()->position();
    const int64_t steps = runner.engine().clock().fixedStepCount;
    const double gameTime = runner.engine().clock().time;
    // The runner goes on producing frames here although game time stands still. Equal step and
    // time counters show that no physics step ran, which an unmoved car alone would not prove.
    runner.RunFor(2.0f);
    EXPECT_EQ(car->transform()->position(), frozen);
    EXPECT_EQ(runner.engine().clock().fixedStepCount, steps);
    EXPECT_EQ(runner.engine().clock().time, gameTime);

    Tap("Resume", 2);
    EXPECT_FALSE(menu->paused());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    runner.RunFor(0.5f);
    EXPECT_GT(Vector3::Distance(car->transform()->position(), frozen), 1.0f) << "drives on";
    EXPECT_NE(GameObject::Find("Pause"), nullptr);
    InputScript::EndTouch(1);
}

TEST_F(DrivingRig, PausingMakesTheProgressSafeAgainstAPowerCut) {
    TempFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite";
    PlayerPrefs::Use(PreferenceStore::Open(file));
    PlayerPrefs::SetInt("Total_Coin", 4321);
    // The value must not have reached the file itself yet, otherwise the check after the pause
    // would pass without the pause having done anything.
    ASSERT_NE(ReadStoredValue(file, "Total_Coin", true), 4321) << "the write is still only in the log";
    Tap("Pause");
    ASSERT_TRUE(runner.scene().FindObjectOfType<PauseMenu>()->paused());
    EXPECT_EQ(ReadStoredValue(file, "Total_Coin", true), 4321);
    PlayerPrefs::Use(nullptr);  // closes the file before its folder goes
}

TEST_F(DrivingRig, EscPausesAndEscOnThePauseMenuGoesHome) {
    InputScript::PressKey(KeyCode::Escape);
    runner.Step();
    // The release and the extra frame make the second Esc a new press. The first opens the menu
    // and the second, pressed on the open menu, leaves for scene 0.
    InputScript::ReleaseKey(KeyCode::Escape);
    runner.Step();
    ASSERT_TRUE(runner.scene().FindObjectOfType<PauseMenu>()->paused());
    InputScript::PressKey(KeyCode::Escape);
    runner.Step();
    InputScript::ReleaseKey(KeyCode::Escape);
    EXPECT_TRUE(runner.RunUntil([&] { return runner.scene().buildIndex() == 0; }, 5.0f));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(DrivingRig, RestartAndHomeFromThePauseMenuLoadBehindTheLoadingScreen) {
    const int trackIndex = runner.scene().buildIndex();
    struct Case {
        std::string button;
        int expectedScene;
    };
    const Case cases[] = {{"Restart", trackIndex}, {"Home", 0}};
    for (const Case& c : cases) {
        // The case before may have ended in another scene, so every case starts again from a
        // freshly loaded track.
        ASSERT_TRUE(runner.scenes().LoadSceneImmediately(trackIndex));
        runner.Step();
        Tap("Pause");
        ASSERT_NE(GameObject::Find(c.button), nullptr);
        Tap(c.button);
        runner.Step();
        EXPECT_NE(GameObject::Find("Loading Screen"), nullptr) << c.button;
        // Restart loads a scene with the same build index, so the index cannot show when the load
        // is done. A different scene object can.
        const Scene* before = &runner.scene();
        EXPECT_TRUE(runner.RunUntil([&] { return &runner.scene() != before; }, 5.0f)) << c.button;
        EXPECT_EQ(runner.scene().buildIndex(), c.expectedScene) << c.button;
        EXPECT_EQ(Time::timeScale(), 1.0f) << c.button;
    }
}

TEST_F(DrivingRig, ReloadingWhilePausedDoesNotFreezeTheNextScene) {
    Tap("Pause");
    ASSERT_EQ(Time::timeScale(), 0.0f);
    // The key has to work while the time scale is 0. The menu is looked up again after the reload
    // because the old one went with its scene.
    InputScript::PressKey(KeyCode::R);
    runner.Step(2);
    InputScript::ReleaseKey(KeyCode::R);
    runner.Step();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(runner.scene().FindObjectOfType<PauseMenu>()->paused());
}

// The test track carries the rig but is no level: it must not open levels on the map.
TEST_F(DrivingRig, TheTestTrackRecordsNoLevelAsStarted) {
    // SetUp has already loaded the track and run a frame on a new store, so reading the two keys
    // is all that is left to do.
    EXPECT_EQ(PlayerPrefs::GetInt("Current_Level_number"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Highest_Level_started"), 0);
}

TEST_F(DrivingRig, ThePauseMenuSwitchesToSteeringButtonsAndTheChoiceIsKept) {
    Tap("Pause");
    EXPECT_EQ(GameObject::Find("Steering Label")->GetComponent<Text>()->text, "STEERING: WHEEL");
    Tap("Steering");
    EXPECT_EQ(GameObject::Find("Steering Label")->GetComponent<Text>()->text, "STEERING: BUTTONS");
    EXPECT_EQ(PlayerPrefs::GetInt(SteeringChoice::kPreferenceKey), 1);
    Tap("Resume");
    EXPECT_EQ(GameObject::Find("Steering Wheel"), nullptr);

    // Steer and throttle with two fingers at once, then let go of each.
    InputScript::BeginTouch(1, CenterOf("Steer Left"));
    InputScript::BeginTouch(2, CenterOf("Throttle"));
    runner.Step();
    EXPECT_EQ(car->demands.steerAmount, -1.0f);
    EXPECT_EQ(car->demands.accelFwd, 1.0f);
    // One finger leaves the left button in the same frame as another lands on the right one. The
    // release must not wipe out the new press, so the result has to be +1 and not 0.
    InputScript::EndTouch(1);
    InputScript::BeginTouch(3, CenterOf("Steer Right"));
    runner.Step();
    EXPECT_EQ(car->demands.steerAmount, 1.0f);
    InputScript::EndTouch(3);
    InputScript::EndTouch(2);
    runner.Step();
    EXPECT_EQ(car->demands.steerAmount, 0.0f);
    EXPECT_EQ(car->demands.accelFwd, 0.0f);

    // The next level starts with the buttons; switching back shows the wheel again.
    ASSERT_TRUE(runner.scenes().LoadSceneImmediately(runner.scene().buildIndex()));
    runner.Step();
    EXPECT_EQ(GameObject::Find("Steering Wheel"), nullptr);
    EXPECT_NE(GameObject::Find("Steer Left"), nullptr);
    Tap("Pause");
    Tap("Steering");
    Tap("Resume");
    EXPECT_NE(GameObject::Find("Steering Wheel"), nullptr);
    EXPECT_EQ(GameObject::Find("Steer Left"), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt(SteeringChoice::kPreferenceKey), 0);
}

/// Every control of the rig, on screens from 640×360 to 2560×1440 and in portrait: on the screen,
/// clear of every other control and of the dial, and at least 88 pixels at 720p (scaled with the
/// screen's shorter side elsewhere).
TEST_F(DrivingRig, ControlsFitEveryScreenWithoutOverlapping) {
    struct Box {
        std::string name;
        float left, bottom, right, top;
    };
    const std::pair<int, int> screens[] = {{1280, 720}, {640, 360}, {2560, 1440}, {1920, 1080}, {400, 700}, {720, 1280}};
    auto* choice = runner.scene().FindObjectOfType<SteeringChoice>();
    for (const bool steeringButtons : {false, true}) {
        // Toggle only flips the choice, so it is called just when the current state differs from
        // the wanted one.
        if (choice->usingButtons() != steeringButtons) choice->Toggle();
        for (const auto& [width, height] : screens) {
            Screen::SetSize(width, height);
            // The layout follows the new size in the next frame. Corners read before it would
            // belong to the previous screen.
            runner.Step();
            std::vector<GameObject*> controls;
            for (HoldButton* b : runner.scene().FindObjectsOfType<HoldButton>()) controls.push_back(b->gameObject());
            for (Button* b : runner.scene().FindObjectsOfType<Button>()) controls.push_back(b->gameObject());
            // The wheel is neither kind of button, so it is added by name, and only in wheel mode
            // because Find returns null once it is hidden.
            if (!steeringButtons) controls.push_back(GameObject::Find("Steering Wheel"));
            controls.push_back(GameObject::Find("Tachometer"));
            // Guards against a check that passes because hardly any controls were found.
            ASSERT_GE(controls.size(), 10u);
            // On 640×360 this gives 88 × 360 / 720 = 44 pixels and on 400×700 about 48.9. The 0.01
            // absorbs rounding in the layout.
            const float minimum = 88.0f * static_cast<float>(std::min(width, height)) / 720.0f - 0.01f;
            const std::string screen = std::to_string(width) + "x" + std::to_string(height) + (steeringButtons ? " buttons " : " wheel ");
            std::vector<Box> boxes;
            for (GameObject* control : controls) {
                const auto corners = control->GetComponent<UIRect>()->ScreenCorners();
                Box box{control->name, corners[0].x, corners[0].y, corners[2].x, corners[2].y};
                EXPECT_GE(box.right - box.left, minimum) << screen << box.name;
                EXPECT_GE(box.top - box.bottom, minimum) << screen << box.name;
                EXPECT_GE(box.left, 0.0f) << screen << box.name;
                EXPECT_GE(box.bottom, 0.0f) << screen << box.name;
                EXPECT_LE(box.right, static_cast<float>(width)) << screen << box.name;
                EXPECT_LE(box.top, static_cast<float>(height)) << screen << box.name;
                // The list holds just the controls handled before this one, so each pair is
                // compared once and no control with itself. Boxes that share an edge count as
                // apart.
                for (const Box& other : boxes) {
                    const bool apart = box.right <= other.left || other.right <= box.left || box.top <= other.bottom || other.top <= box.bottom;
                    EXPECT_TRUE(apart) << screen << box.name << " overlaps " << other.name;
                }
                boxes.push_back(box);
            }
        }
    }
    // The screen size is shared by the whole process, and later tests press at points computed
    // from it.
    Screen::SetSize(1280, 720);
}

}  // namespace
