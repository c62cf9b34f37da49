#include <gtest/gtest.h>

#include <string>

#include "game/keys/SceneNumbering.h"
#include "game/race/VehicleCamera.h"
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

}  // namespace
