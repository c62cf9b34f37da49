#pragma once

#include <vector>

#include "game/flow/SceneLoading.h"
#include "game/flow/ShowroomOrbit.h"
#include "game/flow/ShowroomPaging.h"

/// The motorbike showroom: pages through the bikes on a turning stage and stores the one chosen.
class Bike_Select : public SceneLoading {
    CURVED_COMPONENT(Bike_Select, SceneLoading)
    static void Bind(platform::TypeBinder<Bike_Select>& b);

    float cameraRotateSpeed = 5.0f;
    platform::Ref<platform::GameObject> vehicleRoot;
    /// Display objects in bike index order, all inactive in the scene.
    std::vector<platform::Ref<platform::GameObject>> Bike_prefabs;

    void Start() override;
    void Update() override;

    void Next_Vehicle();
    void Pre_Vehicle();
    void Select_Bike();

    /// The bike on show: 0 .. M-1, or -1 when Next has reached the last bike.
    int bike_index() const { return bike_index_; }

private:
    ShowroomPaging Paging();

    int bike_index_ = 0;
    ShowroomOrbit orbit_;
};
