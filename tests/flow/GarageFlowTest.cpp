/*
 * Drives the real garage scene through its buttons and compares the saved progress with the labels
 * on screen. Each test sets up coins and cars in an in-memory store, calls Open to load the
 * garage, and then uses Tap and Shown as a player would. Open comes after the preferences are
 * written, so the screen starts from them. The free-coins tests add an ads backend whose ads open
 * and close on command, while the last test uses the game's own ads.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ads/GoogleAdMobController.h"
#include "game/flow/Car_Select.h"
#include "game/flow/FreeCoinsReward.h"
#include "game/keys/ProgressKeys.h"
#include "game/keys/SceneNumbering.h"
#include "platform/ads/HouseAdService.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/UIScript.h"
#include "tests/support/HouseAdTaps.h"
#include "tests/support/SettledScreen.h"

using namespace platform;

namespace {

/// The shipped garage, driven by taps on its buttons.
class GarageFlow : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh store for each test: no coins and no saved cars unless the test writes them, and
        // no real progress is touched.
        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
        // Looked up by name, so the tests keep working if the garage moves within the build list.
        const BuildEntry* garage = runner_.scenes().buildList().ByName("Garage");
        ASSERT_NE(garage, nullptr);
        garageIndex_ = garage->index;
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    void Open() {
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(garageIndex_));
        // Gives the scene's scripts frames to start before the screen is searched for. Every call
        // replaces screen_, since the old screen goes with its scene.
        runner_.Step(2);
        screen_ = runner_.scene().FindObjectOfType<Car_Select>();
        ASSERT_TRUE(screen_);
    }
    void Tap(const std::string& button) {
        // A press made while the screen does not yet take input would be lost, so this waits
        // first. The frames after the click let its effects reach the labels.
        ASSERT_TRUE(RunUntilTheScreenTakesPresses(runner_));
        ASSERT_TRUE(UIScript::Click(button)) << button;
        runner_.Step(3);
    }
    std::string Shown(const char* label) {
        GameObject* object = runner_.scene().Find(label);
        // A missing label reads as empty text, so a comparison with a number fails instead of
        // crashing.
        return object ? object->GetComponent<Text>()->text : "";
    }

    HeadlessRunner runner_;
    int garageIndex_ = 0;
    Ref<Car_Select> screen_;
};

TEST_F(GarageFlow, PagesBuysTheThirdCarAndDrivesItInTheFirstLevel) {
    // The price comes from the shipped data, which can only be read with the garage open. Hence
    // the garage is opened twice: once for the price, and again after the coins have been set.
    const int price = [&] {
        Open();
        return screen_->Car_prefabs.at(2).price;
    }();
    ASSERT_GT(price, 0);
    // The 75 coins on top must remain after the purchase, which shows that exactly the price was
    // taken.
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
    // Read again after the level has loaded, to show that the choice survives the scene change.
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentCar), 2);
}

TEST_F(GarageFlow, ACarTheBalanceDoesNotCoverStaysForSale) {
    // The test relies on the second car costing more than 10 coins.
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, 10);
    Open();
    Tap("Next");
    Tap("Buy");
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::TotalCoin), 10);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(1)), 0);
    // The button still takes a press after the refused purchase, so the car remains on offer.
    EXPECT_TRUE(UIScript::Click("Buy"));
}

TEST_F(GarageFlow, ACurrentCarNoLongerOwnedOpensForSaleAndCannotBeDrivenForFree) {
    // As the claim reset leaves it: car 3 current, its flag cleared.
    PlayerPrefs::SetInt(ProgressKeys::CurrentCar, 3);
    PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(3), 0);
    Open();
    EXPECT_EQ(screen_->car_index(), 3);
    EXPECT_EQ(Shown("Price"), std::to_string(screen_->Car_prefabs.at(3).price));
    EXPECT_FALSE(UIScript::Click("Drive")) << "no drive button for a car that must be bought";
    // The press is accepted, but the store holds no coins, so the flag checked below must stay at
    // 0.
    EXPECT_TRUE(UIScript::Click("Buy"));
    runner_.Step(3);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(3)), 0) << "no coins, no car";
    // Even called straight, the choice is refused and nothing loads.
    screen_->Select_Car();
    // Frames for a load to begin if the choice had been accepted; the build index must still be
    // the garage's.
    runner_.Step(5);
    EXPECT_FALSE(screen_->isLoading());
    EXPECT_EQ(runner_.scene().buildIndex(), garageIndex_);
}

TEST_F(GarageFlow, BackReturnsHome) {
    Open();
    Tap("Back");
    ASSERT_TRUE(runner_.RunUntil([&] { return runner_.scene().buildIndex() == SceneNumbering::Home; }, 5.0f));
}

struct FreeCoinsCase {
    const char* name;
    bool adReady;     // the backend had delivered an ad before the tap
    // Two closes of the same ad must still pay once; zero leaves the ad open and unpaid.
    int closes;       // how often the ad reports its close
    bool paid;
};

/// The garage's free-coins button on the scripted ads backend: coins for an ad that was shown
/// and closed, once per ad; nothing when no ad was ready.
class FreeCoins : public GarageFlow, public ::testing::WithParamInterface<FreeCoinsCase> {
protected:
    void SetUp() override {
        GarageFlow::SetUp();
        backend_ = std::make_shared<ScriptedAdsBackend>();
        // Installed before any test opens the garage, so that the scene already finds this backend
        // when it loads.
        UseAdsBackend(backend_);
        GoogleAdMobController::adcounter = 0;
    }
    void TearDown() override {
        // The backend is shared beyond this fixture, so it is handed back before the base class
        // tears down.
        UseAdsBackend(nullptr);
        GoogleAdMobController::adcounter = 0;
        GarageFlow::TearDown();
    }
    std::shared_ptr<ScriptedAdsBackend> backend_;
};

TEST_P(FreeCoins, PaysTheRewardForAShownAdOnce) {
    const FreeCoinsCase& c = GetParam();
    // Has to be set before Open: the ad is expected to exist as soon as the garage is open, before
    // the tap.
    backend_->Script(c.adReady ? ScriptedAdsBackend::Outcome::Succeed : ScriptedAdsBackend::Outcome::Hold);
    // A balance other than zero shows that the reward is added to the coins and does not replace
    // them.
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, 40);
    Open();
    const int reward = runner_.scene().FindObjectOfType<FreeCoinsReward>()->reward;
    ASSERT_GT(reward, 0);
    std::shared_ptr<ScriptedInterstitialAd> ad = backend_->latestAd();
    ASSERT_EQ(ad != nullptr, c.adReady);

    Tap("Free Coins");
    if (ad) {
        ASSERT_EQ(ad->showCalls, 1) << "the tap shows the ad that was ready";
        ad->Open();
        EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::TotalCoin), 40) << "nothing before the ad closes";
        // The reward belongs to the close, not to the opening: with a start of 40 the balance is
        // still 40 while the ad is up, and 40 plus one reward after one close or two.
        for (int i = 0; i < c.closes; ++i) ad->Close();
    }
    runner_.Step();
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::TotalCoin), c.paid ? 40 + reward : 40);
    EXPECT_EQ(Shown("Coins"), std::to_string(PlayerPrefs::GetInt(ProgressKeys::TotalCoin)));
}

INSTANTIATE_TEST_SUITE_P(Garage, FreeCoins,
                         ::testing::Values(FreeCoinsCase{"ShownAndClosed", true, 1, true}, FreeCoinsCase{"ClosedTwice", true, 2, true},
                                           FreeCoinsCase{"StillOnTheScreen", true, 0, false},
                                           FreeCoinsCase{"NoAdReady", false, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeCoins, EachShownAdPaysAgain) {
    backend_->otherwise = ScriptedAdsBackend::Outcome::Succeed;
    Open();
    const int reward = runner_.scene().FindObjectOfType<FreeCoinsReward>()->reward;
    for (int round = 1; round <= 2; ++round) {
        // Fetched before the tap, while it is still the ad about to be shown. A show count of 1 in
        // the second round proves that this is a new ad, since a reused one would already stand at
        // 2.
        std::shared_ptr<ScriptedInterstitialAd> ad = backend_->latestAd();
        Tap("Free Coins");
        ASSERT_EQ(ad->showCalls, 1) << "round " << round;
        ad->Open();
        ad->Close();
        runner_.Step();
        // The balance starts at zero, so it must equal one reward after the first round and two
        // after the second.
        EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::TotalCoin), round * reward);
    }
}

TEST_F(GarageFlow, WithTheGamesOwnAdsTheCoinsComeWhenThePlayerClosesTheAd) {
    UseAdsBackend(nullptr);  // the house ads the game ships with
    Open();
    auto* ads = runner_.scene().FindObjectOfType<GoogleAdMobController>();
    ASSERT_NE(ads, nullptr);
    // The house ad is not ready at once, and a tap without a ready ad pays nothing, so the test
    // waits for it.
    ASSERT_TRUE(runner_.RunUntil([&] { return ads->hasAd(); }, 3.0f));
    const int reward = runner_.scene().FindObjectOfType<FreeCoinsReward>()->reward;

    Tap("Free Coins");
    ASSERT_NE(HouseAdService::Current()->card(), nullptr) << "the ad is on the screen";
    // The card is up but not closed, so nothing may be paid yet.
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::TotalCoin), 0);
    EXPECT_TRUE(CloseTheHouseAd(runner_)) << "closed by its close button";
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::TotalCoin), reward);
    EXPECT_EQ(Shown("Coins"), std::to_string(reward));
}

}  // namespace
