/*
 * Switches between display objects on a stage and starts the first level with the bike picked.
 * Start activates the stored choice, the paging methods move bike_index_ through a ShowroomPaging,
 * and Select_Bike stores that index before the load begins. Update keeps both the loading logic of
 * the base class and the orbit running.
 */
#include "game/flow/Bike_Select.h"

#include <nlohmann/json.hpp>

#include "game/catalogue/CatalogueLists.h"
#include "game/keys/ProgressKeys.h"
#include "game/keys/SceneNumbering.h"
#include "platform/engine/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void Bike_Select::Bind(TypeBinder<Bike_Select>& b) {
    b.Field("cameraRotateSpeed", &Bike_Select::cameraRotateSpeed, -1000, 1000)
        .Field("vehicleRoot", &Bike_Select::vehicleRoot)
        .Field("Bike_prefabs", &Bike_Select::Bike_prefabs,
               [](const nlohmann::json& data, Bike_Select& showroom, ReadContext& context) {
                   // Scene data that does not ask for the catalogue is read as an ordinary list;
                   // otherwise the list is rebuilt from the bikes placed on the stage.
                   if (!CatalogueLists::Asks(data)) return ReadField(data, showroom.Bike_prefabs, context);
                   showroom.Bike_prefabs.clear();
                   for (const auto& [shown, bike] : CatalogueLists::PlaceOnStage(data, *showroom.gameObject()->scene(), context)) {
                       showroom.Bike_prefabs.emplace_back(shown);
                   }
               })
        .Method("Next_Vehicle", &Bike_Select::Next_Vehicle)
        .Method("Pre_Vehicle", &Bike_Select::Pre_Vehicle)
        .Method("Select_Bike", &Bike_Select::Select_Bike);
}

ShowroomPaging Bike_Select::Paging() {
    // Built anew on each call, so the count matches the list. The two empty callbacks are where
    // Car_Select supplies its panel rule and log line.
    return {static_cast<int>(Bike_prefabs.size()),
            [this](int index, bool active) {
                // The index can be -1 once Next has reached the last bike, and a list entry may be
                // null.
                if (index >= 0 && index < static_cast<int>(Bike_prefabs.size()) && Bike_prefabs[index]) {
                    Bike_prefabs[index]->SetActive(active);
                }
            },
            {},
            {}};
}

void Bike_Select::Start() {
    orbit_.vehicleRoot = vehicleRoot;
    orbit_.cameraRotateSpeed = cameraRotateSpeed;
    bike_index_ = Progress::VehicleInRange(ProgressKeys::CurrentBike, PlayerPrefs::GetInt(ProgressKeys::CurrentBike),
                                           static_cast<int>(Bike_prefabs.size()));
    Paging().setActive(bike_index_, true);
}

void Bike_Select::Update() {
    SceneLoading::Update();
    orbit_.Update(*transform(), Time::deltaTime());
}

void Bike_Select::Next_Vehicle() { bike_index_ = Paging().Next(bike_index_); }

void Bike_Select::Pre_Vehicle() { bike_index_ = Paging().Previous(bike_index_); }

void Bike_Select::Select_Bike() {
    // Resolve runs first because bike_index_ may stand at -1, which is no bike to store.
    bike_index_ = Paging().Resolve(bike_index_);
    ShowLoadingScreen();
    Progress::ChooseBike(bike_index_);
    BeginLoad(SceneNumbering::FirstLevel);
}
