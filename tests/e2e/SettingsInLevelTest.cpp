#include <gtest/gtest.h>

#include <string>

#include "game/keys/SceneNumbering.h"
#include "game/keys/SettingsKeys.h"
#include "game/race/VehicleCamera.h"
#include "game/race/VehicleControl.h"
#include "platform/ui/Text.h"
#include "tests/e2e/LevelPlayer.h"

using namespace platform;

namespace {

/// Choices made on the settings screen, by taps, as the first level then starts.
class SettingsInLevel : public LevelPlayer {
protected:
    void ChooseOnTheSettingsScreen(const std::vector<std::string>& buttons) {
        const BuildEntry* entry = runner_.scenes().buildList().ByName("Settings");
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(entry->index));
        runner_.Step(2);
        for (const std::string& button : buttons) {
            ASSERT_TRUE(UIScript::Click(button)) << button;
            runner_.Step(3);
        }
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::LevelName(1)));
        runner_.Step(2);
        camera_ = runner_.scene().FindObjectOfType<VehicleCamera>();
        ASSERT_NE(camera_, nullptr);
        ASSERT_NE(Car(), nullptr);
    }
    VehicleCamera* camera_ = nullptr;
};

TEST_F(SettingsInLevel, TheDefaultsStartOnTheWheelInTheChaseView) {
    ChooseOnTheSettingsScreen({});
    EXPECT_TRUE(Shown("Steering Wheel"));
    EXPECT_FALSE(Shown("Steer Left"));
    EXPECT_EQ(camera_->Switch, 0);
}

TEST_F(SettingsInLevel, ButtonsAndTheHoodViewAreWhatTheLevelStartsWith) {
    ChooseOnTheSettingsScreen({"STEERING Choice", "CAMERA Choice"});
    EXPECT_TRUE(Shown("Steer Left"));
    EXPECT_TRUE(Shown("Steer Right"));
    EXPECT_FALSE(Shown("Steering Wheel"));
    ASSERT_FALSE(camera_->cameraSwitchView.empty());
    EXPECT_EQ(camera_->Switch, static_cast<int>(camera_->cameraSwitchView.size())) << "the car's last mount: its hood";
    // The camera sits at that mount, not behind the car.
    runner_.Step(5);
    const Vector3 mount = camera_->cameraSwitchView.back()->transform()->position();
    EXPECT_LT((camera_->transform()->position() - mount).magnitude(), 0.5f);
}

// The manual gearbox chosen in the settings: the level starts in neutral with the shift buttons on
// the HUD, the engine drives only in gear, the gears change only by hand (the buttons, and Page Up
// / Page Down), never by themselves.
TEST_F(SettingsInLevel, TheManualGearboxShiftsOnlyByHandWithTheButtonsAndThePageKeys) {
    ChooseOnTheSettingsScreen({"GEARBOX Choice"});
    EXPECT_EQ(PlayerPrefs::GetInt(SettingsKeys::ManualGearbox), 1);
    const VehicleControl& car = *camera_->vehicle();
    EXPECT_FALSE(car.carSetting.automaticGear);
    ASSERT_TRUE(Shown("Gear Up"));
    ASSERT_TRUE(Shown("Gear Down"));
    const auto gear = [] { return GameObject::Find("Gear")->GetComponent<Text>()->text; };
    const auto speed = [&] { return Car()->GetComponent<Rigidbody>()->velocity().magnitude(); };
    runner_.Step(2);
    EXPECT_EQ(gear(), "N");

    Hold("Throttle", true);
    runner_.RunFor(1.5f);
    EXPECT_LT(speed(), 0.5f) << "in neutral the engine does not drive";
    EXPECT_EQ(gear(), "N");

    ASSERT_TRUE(Tap("Gear Up"));
    EXPECT_EQ(gear(), "1");
    for (int next = 2; next <= 3; ++next) {
        ASSERT_TRUE(runner_.RunUntil([&] { return car.engine.motorRPM > car.carSetting.shiftUpRPM + 300.0f; }, 8.0f)) << "gear " << next - 1;
        runner_.RunFor(1.1f);  // past a shift's one-second lock-out too
        EXPECT_EQ(gear(), std::to_string(next - 1)) << "past its shift-up revs the gearbox holds the gear";
        ASSERT_TRUE(Tap("Gear Up"));
        EXPECT_EQ(gear(), std::to_string(next));
    }
    EXPECT_GT(speed(), 5.0f);

    runner_.RunFor(1.2f);  // a shift up locks the gearbox for a second
    InputScript::PressKey(KeyCode::PageDown);
    runner_.Step();
    InputScript::ReleaseKey(KeyCode::PageDown);
    runner_.Step();
    EXPECT_EQ(gear(), "2") << "Page Down";
    runner_.RunFor(0.2f);
    InputScript::PressKey(KeyCode::PageUp);
    runner_.Step();
    InputScript::ReleaseKey(KeyCode::PageUp);
    runner_.Step();
    EXPECT_EQ(gear(), "3") << "Page Up";
    Hold("Throttle", false);
}

// With the automatic gearbox (the default) the shift buttons stay off the HUD.
TEST_F(SettingsInLevel, TheAutomaticGearboxShowsNoShiftButtons) {
    ChooseOnTheSettingsScreen({});
    EXPECT_TRUE(camera_->vehicle()->carSetting.automaticGear);
    EXPECT_FALSE(Shown("Gear Up"));
    EXPECT_FALSE(Shown("Gear Down"));
}

// The level's autopilot drives with the manual gearbox too, shifting with the HUD's buttons.
TEST_F(SettingsInLevel, TheAutopilotFinishesLevelOneShiftingByHand) {
    ChooseOnTheSettingsScreen({"GEARBOX Choice"});
    const AutopilotRun run = RunTheAutopilot(90.0f);
    EXPECT_TRUE(run.ended && !run.hazardHit);
    EXPECT_FALSE(FinishArmed()) << "the finish fired";
}

}  // namespace
