/*
 * Runs a showroom where a car must be owned before it can be driven. Paging moves car_index_ and
 * reports the car to ApplyPanelRule, which decides between the buy panel and the button that goes
 * on. Buy_Vehicle takes the price from the stored balance and records ownership, and Select_Car
 * checks that ownership again before it stores the choice and loads a level. Balance, choice and
 * ownership live in the preference store, so they outlast the scene.
 */
#include "game/flow/Car_Select.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/catalogue/CatalogueLists.h"
#include "game/keys/ProgressKeys.h"
#include "game/keys/SceneNumbering.h"
#include "game/ads/GoogleAdMobController.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void CarPrefab::Bind(RecordBinder<CarPrefab>& b) { b.Field("vehicle", &CarPrefab::vehicle).Field("price", &CarPrefab::price, 0, 1000000000); }

void Car_Select::Bind(TypeBinder<Car_Select>& b) {
    b.Field("Total_Coin", &Car_Select::Total_Coin)
        .Field("Buy_Panel", &Car_Select::Buy_Panel)
        .Field("Next_btn", &Car_Select::Next_btn)
        .Field("cameraRotateSpeed", &Car_Select::cameraRotateSpeed, -1000, 1000)
        .Field("vehicleRoot", &Car_Select::vehicleRoot)
        .Field("vehicle_cost", &Car_Select::vehicle_cost)
        .Field("Car_prefabs", &Car_Select::Car_prefabs,
               [](const nlohmann::json& data, Car_Select& showroom, ReadContext& context) {
                   // Catalogue cars bring their price along with the display object; other data is
                   // read as an ordinary list of CarPrefab records.
                   if (!CatalogueLists::Asks(data)) return ReadField(data, showroom.Car_prefabs, context);
                   showroom.Car_prefabs.clear();
                   for (const auto& [shown, car] : CatalogueLists::PlaceOnStage(data, *showroom.gameObject()->scene(), context)) {
                       showroom.Car_prefabs.push_back({shown, car.price});
                   }
               })
        .Method("Next_Vehicle", &Car_Select::Next_Vehicle)
        .Method("Pre_Vehicle", &Car_Select::Pre_Vehicle)
        .Method("Select_Car", &Car_Select::Select_Car)
        .Method("Buy_Vehicle", &Car_Select::Buy_Vehicle)
        .Method("Free_coins", &Car_Select::Free_coins);
}

namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// ApplyPanelRule is handed over as a callback, so the buy panel follows the car that paging
// reports.
ShowroomPaging Car_Select::Paging() {
    return {static_cast<int>(Car_prefabs.size()),
            [this](int index, bool active) {
                if (index >= 0 && index < static_cast<int>(Car_prefabs.size())) SetActive(Car_prefabs[index].vehicle, active);
            },
            [this](int index) { ApplyPanelRule(index); },
            [](int index) { Log("Index Number next" + std::to_string(index)); }};
}

void Car_Select::RefreshCoins() {
    if (Total_Coin) Total_Coin->text = std::to_string(PlayerPrefs::GetInt(ProgressKeys::TotalCoin));
}

void Car_Select::Start() {
    orbit_.vehicleRoot = vehicleRoot;
    orbit_.cameraRotateSpeed = cameraRotateSpeed;
    RefreshCoins();
    car_index_ = Progress::VehicleInRange(ProgressKeys::CurrentCar, PlayerPrefs::GetInt(ProgressKeys::CurrentCar),
                                          static_cast<int>(Car_prefabs.size()));
    Paging().setActive(car_index_, true);
    // The panel rule rather than a bare hide: after the claim reset the current car may no
    // longer be owned, and it must not be drivable for free.
    ApplyPanelRule(car_index_);
}

void Car_Select::Update() {
    // Read again each frame, so a balance changed by Buy_Vehicle or elsewhere shows without any
    // notice.
    RefreshCoins();
    SceneLoading::Update();
    orbit_.Update(*transform(), Time::deltaTime());
}

// Buy_Panel and Next_btn are always switched as opposites. Car 0 counts as drivable even without a
// stored flag. The price text changes only for an unowned car within the list; for an index such
// as -1 the old text stays.
void Car_Select::ApplyPanelRule(int index) {
    const bool drivable = index == 0 || Progress::IsCarOwned(index);
    SetActive(Buy_Panel, !drivable);
    SetActive(Next_btn, drivable);
    if (!drivable && vehicle_cost && index >= 0 && index < static_cast<int>(Car_prefabs.size())) {
        vehicle_cost->text = std::to_string(Car_prefabs[index].price);
    }
}

void Car_Select::Next_Vehicle() { car_index_ = Paging().Next(car_index_); }

void Car_Select::Pre_Vehicle() { car_index_ = Paging().Previous(car_index_); }

void Car_Select::Select_Car() {
    car_index_ = Paging().Resolve(car_index_);
    // Refused like a purchase the balance does not cover: silently.
    if (car_index_ != 0 && !Progress::IsCarOwned(car_index_)) return;
    ShowLoadingScreen();
    Progress::ChooseCar(car_index_);
    // Car 0 needs no purchase, so its ownership flag is written when it is chosen.
    if (car_index_ == 0) PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(0), 1);
    const int level = PlayerPrefs::GetInt(ProgressKeys::CurrentLevel);
    // A stored level of 0 stands for no level to resume.
    BeginLoad(level != 0 ? level : SceneNumbering::FirstLevel);
}

void Car_Select::Buy_Vehicle() {
    car_index_ = Paging().Resolve(car_index_);
    if (car_index_ < 0 || car_index_ >= static_cast<int>(Car_prefabs.size())) return;
    const int price = Car_prefabs[car_index_].price;
    // With 500 coins and a price of 300 the balance below becomes 200; when the coins do not cover
    // the price, the method leaves before changing panels or stored values.
    if (!Progress::CanAfford(price)) return;
    // Switched directly: the ownership flag is written last, so ApplyPanelRule would still take
    // the car for unowned at this point.
    SetActive(Buy_Panel, false);
    SetActive(Next_btn, true);
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, PlayerPrefs::GetInt(ProgressKeys::TotalCoin) - price);
    Progress::ChooseCar(car_index_);
    PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(car_index_), 1);
}

// Adds no coins itself; it only sets a counter that belongs to GoogleAdMobController.
void Car_Select::Free_coins() { GoogleAdMobController::adcounter = 1; }
