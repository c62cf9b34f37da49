#include <gtest/gtest.h>

#include <string>

#include "game/flow/Car_Select.h"
#include "game/keys/ProgressKeys.h"
#include "game/keys/SceneNumbering.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/UIScript.h"

using namespace platform;

namespace {

/// The shipped garage, driven by taps on its buttons.
class GarageFlow : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
        const BuildEntry* garage = runner_.scenes().buildList().ByName("Garage");
        ASSERT_NE(garage, nullptr);
        garageIndex_ = garage->index;
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    void Open() {
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(garageIndex_));
        runner_.Step(2);
        screen_ = runner_.scene().FindObjectOfType<Car_Select>();
        ASSERT_TRUE(screen_);
    }
    void Tap(const std::string& button) {
        ASSERT_TRUE(UIScript::Click(button)) << button;
        runner_.Step(3);
    }
    std::string Shown(const char* label) {
        GameObject* object = runner_.scene().Find(label);
        return object ? object->GetComponent<Text>()->text : "";
    }

    HeadlessRunner runner_;
    int garageIndex_ = 0;
    Ref<Car_Select> screen_;
};

TEST_F(GarageFlow, PagesBuysTheThirdCarAndDrivesItInTheFirstLevel) {
    const int price = [&] {
        Open();
        return screen_->Car_prefabs.at(2).price;
    }();
    ASSERT_GT(price, 0);
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, price + 75);
    Open();
    EXPECT_EQ(Shown("Coins"), std::to_string(price + 75));

    Tap("Next");
    Tap("Next");
    EXPECT_EQ(screen_->car_index(), 2);
    EXPECT_EQ(Shown("Price"), std::to_string(price));
    EXPECT_FALSE(UIScript::Click("Drive")) << "an unowned car offers no drive button";

    Tap("Buy");
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::TotalCoin), 75);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(2)), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentCar), 2);
    EXPECT_EQ(Shown("Coins"), "75");

    Tap("Drive");
    ASSERT_TRUE(runner_.RunUntil([&] { return runner_.scene().buildIndex() == SceneNumbering::FirstLevel; }, 5.0f));
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentCar), 2);
}

TEST_F(GarageFlow, ACarTheBalanceDoesNotCoverStaysForSale) {
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, 10);
    Open();
    Tap("Next");
    Tap("Buy");
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::TotalCoin), 10);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(1)), 0);
    EXPECT_TRUE(UIScript::Click("Buy"));
}

TEST_F(GarageFlow, BackReturnsHome) {
    Open();
    Tap("Back");
    ASSERT_TRUE(runner_.RunUntil([&] { return runner_.scene().buildIndex() == SceneNumbering::Home; }, 5.0f));
}

}  // namespace
