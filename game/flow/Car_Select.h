#pragma once

#include <vector>

#include "game/flow/SceneLoading.h"
#include "game/flow/ShowroomOrbit.h"
#include "game/flow/ShowroomPaging.h"
#include "platform/ui/Text.h"

/// One car of the showroom: its display object on the stage and its price in coins.
struct CarPrefab {
    platform::Ref<platform::GameObject> vehicle;
    int price = 0;

    static void Bind(platform::RecordBinder<CarPrefab>& b);
};

/// The car showroom: pages through the cars on a turning stage, buys a car with coins, and
/// chooses an owned car, which becomes the current car and starts the level played last.
class Car_Select : public SceneLoading {
    CURVED_COMPONENT(Car_Select, SceneLoading)
    static void Bind(platform::TypeBinder<Car_Select>& b);

    platform::Ref<platform::Text> Total_Coin;
    /// The price label and the buy button; shown for a car that must be bought.
    platform::Ref<platform::GameObject> Buy_Panel;
    /// Goes on with the car on show; shown for a car the player may drive.
    platform::Ref<platform::GameObject> Next_btn;
    float cameraRotateSpeed = 5.0f;
    platform::Ref<platform::GameObject> vehicleRoot;
    platform::Ref<platform::Text> vehicle_cost;
    /// One entry per car, in vehicle index order; car 0 is the free car.
    std::vector<CarPrefab> Car_prefabs;

    void Start() override;
    void Update() override;

    void Next_Vehicle();
    void Pre_Vehicle();
    void Select_Car();
    void Buy_Vehicle();
    void Free_coins();

    /// The car on show: 0 .. N-1, or -1 when Next has reached the last car.
    int car_index() const { return car_index_; }
    float x() const { return orbit_.x; }

private:
    ShowroomPaging Paging();
    void ApplyPanelRule(int index);
    void RefreshCoins();

    int car_index_ = 0;
    ShowroomOrbit orbit_;
};
