#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/flow/Car_Select.h"
#include "game/flow/finishScript.h"
#include "game/race/VehicleCamera.h"
#include "platform/input/InputScript.h"
#include "platform/log/Log.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/Text.h"
#include "tests/e2e/LevelPlayer.h"
#include "tests/support/HouseAdTaps.h"
#include "tests/support/ShippedCatalogue.h"

using namespace platform;

namespace {

/// A player's way through the game's screens, by taps on the shipped buttons: from home into the
/// garage, a car bought and chosen, the level it leads to driven to the finish, and the car
/// offered there claimed.
class FrontDoorFlow : public LevelPlayer {
protected:
    std::string Label(const std::string& name) {
        GameObject* object = runner_.scene().Find(name);
        return object ? object->GetComponent<Text>()->text : "(missing)";
    }
    /// The vehicle index of the claim offer standing on the claim stand; -1 when none stands there.
    int OfferedCar() {
        const auto* finish = runner_.scene().FindObjectOfType<finishScript>();
        if (!finish || !finish->offeredCar() || !finish->offeredCar()->activeInHierarchy()) return -1;
        return finish->claimedCar();
    }
    /// The car template the level's camera spawns for vehicle index `index`.
    std::string SpawnTemplateName(int index) {
        auto* camera = runner_.scene().FindObjectOfType<VehicleCamera>();
        return camera && index < static_cast<int>(camera->Car_prefab.size()) ? camera->Car_prefab[index]->name : "(none)";
    }
    /// From the home screen into the garage by its button; the garage's showroom, or null.
    Car_Select* OpenGarage() {
        if (!runner_.scenes().LoadSceneImmediately(0)) return nullptr;
        runner_.Step(2);
        if (!Tap("Garage") || !ReachScene("Garage")) return nullptr;
        runner_.Step(2);
        return runner_.scene().FindObjectOfType<Car_Select>();
    }
};

TEST_F(FrontDoorFlow, HomeGarageBuyTheThirdCarDriveItToTheFinishAndClaimTheNext) {
    auto* garage = OpenGarage();
    ASSERT_NE(garage, nullptr);
    const int price = garage->Car_prefabs.at(2).price;
    ASSERT_GT(price, 0);
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, price + 75);

    ASSERT_TRUE(Tap("Next"));
    ASSERT_TRUE(Tap("Next"));
    EXPECT_EQ(garage->car_index(), 2);
    EXPECT_EQ(Label("Price"), std::to_string(price));
    ASSERT_TRUE(Tap("Buy"));
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::TotalCoin), 75) << "the coins drop by the car's price";
    EXPECT_EQ(Label("Coins"), "75");
    ASSERT_TRUE(Tap("Drive"));
    ASSERT_TRUE(ReachScene("Level 1")) << "no level started yet: the first";
    runner_.Step(2);

    ASSERT_NE(Car(), nullptr);
    EXPECT_EQ(Car()->name, SpawnTemplateName(2)) << "the level spawns the car bought";
    EXPECT_NE(SpawnTemplateName(2), SpawnTemplateName(0));

    DriveToTheFinish();
    ASSERT_FALSE(FinishArmed()) << "the car never reached the finish";
    ASSERT_TRUE(Tap("Collect Button", 8.0f));
    // Cars 0 and 2 are owned: the claim offers a car from 1 up to, not including, the last one
    // not owned (the catalogue's last), and its panel names it.
    ASSERT_TRUE(runner_.RunUntil([&] { return Shown("Claim Panel"); }, 8.0f));
    auto* finish = runner_.scene().FindObjectOfType<finishScript>();
    ASSERT_NE(finish, nullptr);
    const std::vector<CatalogueVehicle> cars = ShippedCatalogue().Of(VehicleKind::Car);
    const int offered = finish->claimedCar();
    ASSERT_GE(offered, 1);
    ASSERT_LT(offered, static_cast<int>(cars.size()) - 1);
    EXPECT_EQ(Label("Claim Car Name"), cars[offered].name);
    ASSERT_NE(finish->offeredCar(), nullptr);
    EXPECT_TRUE(finish->offeredCar()->activeInHierarchy()) << "the offered car stands on the claim stand";
    ASSERT_TRUE(Tap("Claim Button"));
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentCar), offered);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(offered)), 1);

    ASSERT_TRUE(ReachScene("Level 2"));
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(2)), 1) << "the bought car stays owned";

    // Back in the garage, the claimed car is the one on show and ready to drive.
    garage = OpenGarage();
    ASSERT_NE(garage, nullptr);
    EXPECT_EQ(garage->car_index(), offered);
    EXPECT_TRUE(Shown("Drive"));
    EXPECT_FALSE(Shown("Buy Panel"));
}

// The store can hold an index no list has (a list shortened since, another program): the garage
// shows car 0, and driving from it starts the level in car 0, each with one line.
TEST_F(FrontDoorFlow, ADoubleClickOnPlayOpensTheLevelMapAndNoLevel) {
    PlayerPrefs::SetInt(ProgressKeys::CurrentLevelNumber, 20);  // every tile open
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(0));
    runner_.RunFor(1.0f);
    const Vector2 play = GameObject::Find("Play")->GetComponent<UIRect>()->ScreenCenter();
    constexpr int kFinger = 7;
    auto click = [&] {
        InputScript::BeginTouch(kFinger, play);
        runner_.Step(3);
        InputScript::EndTouch(kFinger);
        runner_.Step(3);
    };
    click();
    click();  // 120 ms after the first: a quick double click
    ASSERT_TRUE(ReachScene("Level Map", 2.0f));
    runner_.RunFor(2.0f);
    EXPECT_EQ(runner_.scene().name(), "Level Map") << "the second click opened what lay under it on the map";
    // Once the map has been on screen a moment, a click on the same spot opens the tile there.
    click();
    EXPECT_TRUE(runner_.RunUntil([&] { return runner_.scene().name() != "Level Map"; }, 5.0f))
        << "a level tile lies under PLAY, so the double click had something to open";
}

TEST_F(FrontDoorFlow, ACarIndexBeyondTheGarageShowsAndDrivesCarZero) {
    const int beyond = ShippedCatalogue().Count(VehicleKind::Car);
    PlayerPrefs::SetInt(ProgressKeys::CurrentCar, beyond);
    LogCapture log;
    auto* garage = OpenGarage();
    ASSERT_NE(garage, nullptr);
    EXPECT_EQ(garage->car_index(), 0);
    EXPECT_TRUE(Shown("Drive")) << "car 0 is free to drive";
    EXPECT_EQ(log.Count("\"Current_Car\" holds " + std::to_string(beyond)), 1);
    ASSERT_TRUE(Tap("Drive"));
    ASSERT_TRUE(ReachScene("Level 1"));
    runner_.Step(2);
    ASSERT_NE(Car(), nullptr);
    EXPECT_EQ(Car()->name, SpawnTemplateName(0));
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentCar), 0) << "driving chose car 0";
}

TEST_F(FrontDoorFlow, ALevelStartedWithAStoredIndexBeyondTheListStartsInVehicleZero) {
    const int cars = ShippedCatalogue().Count(VehicleKind::Car), bikes = ShippedCatalogue().Count(VehicleKind::Bike);
    for (const auto& [bike, stored] : std::vector<std::pair<bool, int>>{{false, cars}, {false, -1}, {true, bikes}}) {
        SCOPED_TRACE(std::string(bike ? "bike " : "car ") + std::to_string(stored));
        if (bike) Progress::ChooseBike(0);
        else Progress::ChooseCar(0);
        PlayerPrefs::SetInt(bike ? ProgressKeys::CurrentBike : ProgressKeys::CurrentCar, stored);
        LogCapture log;
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(1));
        runner_.Step(2);
        auto* camera = runner_.scene().FindObjectOfType<VehicleCamera>();
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(camera->target.get(), nullptr) << "a vehicle to drive";
        const auto& templates = bike ? camera->Bike_prefab : camera->Car_prefab;
        ASSERT_FALSE(templates.empty());
        EXPECT_EQ(camera->target->name, templates[0]->name);
        EXPECT_EQ(log.Count("holds " + std::to_string(stored)), 1);
    }
}

// Cars paid for survive the finish: the claim counts every car of the garage, so with cars 0 to 2
// owned the offer is a car the player lacks and nothing bought is cleared. On the way, the game's
// own house ad comes at the finish, at the claim and at the next game over, each closed by its
// close button, and the run goes on behind it.
TEST_F(FrontDoorFlow, CarsBoughtStayOwnedThroughTheClaimTheOfferIsANewCarAndTheLevelsShowTheirAds) {
    UseAdsBackend(nullptr);  // the house ads the game ships with
    Car_Select* garage = OpenGarage();
    ASSERT_NE(garage, nullptr);
    const int cars = static_cast<int>(garage->Car_prefabs.size());
    ASSERT_GE(cars, 4) << "a garage with unowned cars left after cars 1 and 2";
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, garage->Car_prefabs.at(1).price + garage->Car_prefabs.at(2).price);
    for (int car = 1; car <= 2; ++car) {
        ASSERT_TRUE(Tap("Next"));
        ASSERT_EQ(garage->car_index(), car);
        ASSERT_TRUE(Tap("Buy"));
        ASSERT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(car)), 1) << "car " << car << " bought";
    }
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::TotalCoin), 0);
    ASSERT_TRUE(Tap("Drive"));
    ASSERT_TRUE(ReachScene("Level 1"));
    runner_.Step(2);

    DriveToTheFinish();
    ASSERT_FALSE(FinishArmed()) << "the car never reached the finish";
    ASSERT_TRUE(runner_.RunUntil(HouseAdShown, 1.0f)) << "the finish shows the house ad";
    ASSERT_TRUE(CloseTheHouseAd(runner_));
    ASSERT_TRUE(Tap("Collect Button", 8.0f));
    ASSERT_TRUE(runner_.RunUntil([&] { return Shown("Claim Panel"); }, 8.0f));
    for (int car = 0; car <= 2; ++car) {
        EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(car)), 1) << "car " << car << " is still owned at the offer";
    }
    const int offered = OfferedCar();
    ASSERT_GE(offered, 3) << "the offer is one of the cars not owned yet";
    ASSERT_TRUE(Tap("Claim Button"));
    ASSERT_TRUE(runner_.RunUntil(HouseAdShown, 1.0f)) << "the claim shows the house ad";
    ASSERT_TRUE(CloseTheHouseAd(runner_));
    ASSERT_TRUE(ReachScene("Level 2"));
    for (int car : {0, 1, 2, offered}) EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(car)), 1) << "car " << car;
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentCar), offered);

    // Level 2's own ads controller has its ad ready by the time the car meets a barrier.
    runner_.RunFor(1.5f);
    ASSERT_TRUE(DriveIntoTheFirstBarrier());
    ASSERT_TRUE(runner_.RunUntil(HouseAdShown, 1.0f)) << "game over shows the house ad";
    ASSERT_TRUE(CloseTheHouseAd(runner_));
    const Scene* crashed = &runner_.scene();
    ASSERT_TRUE(Tap("Restart Button"));
    ASSERT_TRUE(runner_.RunUntil([&] { return &runner_.scene() != crashed; }, 5.0f)) << "the game-over panel still works";
    EXPECT_EQ(runner_.scene().name(), "Level 2");
}

}  // namespace
