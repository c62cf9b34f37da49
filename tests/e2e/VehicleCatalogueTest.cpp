#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/catalogue/VehicleCard.h"
#include "game/flow/Bike_Select.h"
#include "game/flow/Car_Select.h"
#include "game/flow/ChosenVehicleDisplay.h"
#include "game/flow/SettingsScreen.h"
#include "game/flow/finishScript.h"
#include "game/keys/ProgressKeys.h"
#include "game/models/VehicleModel.h"
#include "game/race/VehicleCamera.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIScript.h"
#include "tests/support/ShippedCatalogue.h"

using namespace platform;

namespace {

/// Every screen that lists vehicles, against the catalogue: what each shows, in which order, at
/// which price, is what the catalogue declares, and each looks as the template it drives.
class VehicleCatalogueScreens : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    void Open(const std::string& scene) {
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(scene)) << scene;
        runner_.Step(2);
    }
    void Tap(const std::string& button) {
        ASSERT_TRUE(UIScript::Click(button)) << button;
        runner_.Step(3);
    }
    std::string Label(const std::string& name) {
        GameObject* object = runner_.scene().Find(name);
        return object && object->GetComponent<Text>() ? object->GetComponent<Text>()->text : "(missing)";
    }
    /// The look a vehicle's own template gives it.
    const VehicleModel& TemplateLook(const CatalogueVehicle& vehicle) {
        const VehicleModel* model = runner_.scenes().templates().Load(vehicle.templatePath)->GetComponent<VehicleModel>();
        EXPECT_NE(model, nullptr) << vehicle.templatePath;
        return *model;
    }
    /// The one vehicle on the stage whose object is active: its card and its model.
    void ExpectOnStage(const CatalogueVehicle& vehicle) {
        GameObject* stage = runner_.scene().Find("Stage");
        ASSERT_NE(stage, nullptr);
        std::vector<VehicleCard*> shown;
        for (VehicleCard* card : stage->GetComponentsInChildren<VehicleCard>(false)) shown.push_back(card);
        ASSERT_EQ(shown.size(), 1u) << "one vehicle on show";
        EXPECT_EQ(shown[0]->displayName, vehicle.name);
        EXPECT_EQ(Label("Vehicle Name"), vehicle.name) << "the stats card names it";
        EXPECT_FLOAT_EQ(runner_.scene().Find("SPEED Bar")->GetComponent<Slider>()->value, vehicle.card.speed);
        ExpectLook(*shown[0]->gameObject(), vehicle);
    }
    void ExpectLook(const GameObject& shown, const CatalogueVehicle& vehicle) {
        const VehicleModel* model = shown.GetComponentInChildren<VehicleModel>(true);
        ASSERT_NE(model, nullptr);
        const VehicleModel& look = TemplateLook(vehicle);
        EXPECT_EQ(model->style(), look.style()) << vehicle.name;
        EXPECT_EQ(model->paint, look.paint) << vehicle.name;
        EXPECT_EQ(model->accent, look.accent) << vehicle.name;
        EXPECT_FLOAT_EQ(model->shape.wheelRadius, look.shape.wheelRadius) << vehicle.name;
    }

    HeadlessRunner runner_;
};

struct ShowroomCase {
    std::string scene;
    VehicleKind kind;
};

class CatalogueShowroom : public VehicleCatalogueScreens, public ::testing::WithParamInterface<ShowroomCase> {};

// Next pages through the catalogue's vehicles of the kind in order, each with its card and look,
// a car at its price, and comes round to the first.
TEST_P(CatalogueShowroom, PagesThroughEveryVehicleInOrder) {
    Open(GetParam().scene);
    const std::vector<CatalogueVehicle> vehicles = ShippedCatalogue().Of(GetParam().kind);
    const auto* garage = runner_.scene().FindObjectOfType<Car_Select>();
    const auto* bikes = runner_.scene().FindObjectOfType<Bike_Select>();
    ASSERT_EQ(garage ? garage->Car_prefabs.size() : bikes->Bike_prefabs.size(), vehicles.size());
    for (const CatalogueVehicle& vehicle : vehicles) {
        SCOPED_TRACE(vehicle.name);
        ExpectOnStage(vehicle);
        if (garage) {
            EXPECT_EQ(garage->Car_prefabs[vehicle.index].price, vehicle.price);
            if (vehicle.index > 0) {
                EXPECT_EQ(Label("Price"), std::to_string(vehicle.price)) << "asked before it is bought";
            }
        }
        Tap("Next");
    }
    ExpectOnStage(vehicles.front());
}

INSTANTIATE_TEST_SUITE_P(Showrooms, CatalogueShowroom,
                         ::testing::Values(ShowroomCase{"Garage", VehicleKind::Car}, ShowroomCase{"Bikes", VehicleKind::Bike}),
                         [](const ::testing::TestParamInfo<ShowroomCase>& info) { return info.param.scene; });

// The level kit's spawn and claim lists: entry i is car i of the catalogue, in every level.
TEST_F(VehicleCatalogueScreens, ALevelSpawnsAndOffersTheCatalogueVehicles) {
    for (const std::string level : {"Level 1", "Level 20"}) {
        SCOPED_TRACE(level);
        Open(level);
        auto* camera = runner_.scene().FindObjectOfType<VehicleCamera>();
        auto* finish = runner_.scene().FindObjectOfType<finishScript>();
        ASSERT_TRUE(camera && finish);
        for (VehicleKind kind : {VehicleKind::Car, VehicleKind::Bike}) {
            const auto& spawned = kind == VehicleKind::Car ? camera->Car_prefab : camera->Bike_prefab;
            const std::vector<CatalogueVehicle> vehicles = ShippedCatalogue().Of(kind);
            ASSERT_EQ(spawned.size(), vehicles.size());
            for (const CatalogueVehicle& vehicle : vehicles) {
                EXPECT_EQ(spawned[vehicle.index].get(), runner_.scenes().templates().Load(vehicle.templatePath)) << vehicle.name;
                EXPECT_TRUE(spawned[vehicle.index]->CompareTag("Vehicle")) << "the finish and the hazards know it";
            }
        }
        const std::vector<CatalogueVehicle> cars = ShippedCatalogue().Of(VehicleKind::Car);
        ASSERT_EQ(finish->car_Claim.size(), cars.size());
        for (const CatalogueVehicle& car : cars) {
            const GameObject* claim = finish->car_Claim[car.index].get();
            ASSERT_NE(claim, nullptr);
            EXPECT_EQ(claim->GetComponent<VehicleCard>()->displayName, car.name);
            ExpectLook(*claim, car);
        }
    }
}

TEST_F(VehicleCatalogueScreens, AProgressResetClearsEveryCatalogueCar) {
    const int cars = ShippedCatalogue().Count(VehicleKind::Car);
    for (int i = 0; i < cars; ++i) PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(i), 1);
    Open("Settings");
    EXPECT_EQ(runner_.scene().FindObjectOfType<SettingsScreen>()->carCount, cars);
    Tap("Reset Progress");
    Tap("Confirm Reset");
    for (int i = 0; i < cars; ++i) EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(i)), 0) << "car " << i;
}

struct ParkedCase {
    std::string name;
    VehicleKind kind;
    int stored;  // the index in the store
    int shown;   // the catalogue index on show
};

class HomeParkedVehicle : public VehicleCatalogueScreens, public ::testing::WithParamInterface<ParkedCase> {};

TEST_P(HomeParkedVehicle, HomeShowsTheVehicleThePlayerRides) {
    const ParkedCase& c = GetParam();
    if (c.kind == VehicleKind::Bike) Progress::ChooseBike(c.stored);
    else PlayerPrefs::SetInt(ProgressKeys::CurrentCar, c.stored);
    Open("Home");
    auto* parked = runner_.scene().FindObjectOfType<ChosenVehicleDisplay>();
    ASSERT_NE(parked, nullptr);
    ASSERT_NE(parked->shown(), nullptr);
    const CatalogueVehicle vehicle = ShippedCatalogue().Of(c.kind).at(static_cast<size_t>(c.shown));
    EXPECT_EQ(parked->shown()->GetComponent<VehicleCard>()->displayName, vehicle.name);
    ExpectLook(*parked->shown(), vehicle);
    EXPECT_TRUE(parked->shown()->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Cases, HomeParkedVehicle,
                         ::testing::Values(ParkedCase{"FreshInstallTheFreeCar", VehicleKind::Car, 0, 0},
                                           ParkedCase{"TheCurrentCar", VehicleKind::Car, 3, 3},
                                           ParkedCase{"TheBikeChosenLast", VehicleKind::Bike, 1, 1},
                                           ParkedCase{"AnIndexPastTheListTheFreeCar", VehicleKind::Car, 999, 0}),
                         [](const ::testing::TestParamInfo<ParkedCase>& info) { return info.param.name; });

}  // namespace
