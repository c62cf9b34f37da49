/*
 * Reads the stored choice once at Start, picks the car or bike list by its kind, and places a copy
 * of the matching display under this object. The lists are filled from scene data beforehand, and
 * the original displays are left as they are.
 */
#include "game/flow/ChosenVehicleDisplay.h"

#include <nlohmann/json.hpp>

#include "game/catalogue/CatalogueLists.h"
#include "game/keys/ProgressKeys.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void ChosenVehicleDisplay::Bind(TypeBinder<ChosenVehicleDisplay>& b) {
    b.Field("cars", &ChosenVehicleDisplay::cars,
            [](const nlohmann::json& data, ChosenVehicleDisplay& display, ReadContext& context) {
                CatalogueLists::ReadDisplays(data, display.cars, context);
            })
        .Field("bikes", &ChosenVehicleDisplay::bikes,
               [](const nlohmann::json& data, ChosenVehicleDisplay& display, ReadContext& context) {
                   CatalogueLists::ReadDisplays(data, display.bikes, context);
               });
}

void ChosenVehicleDisplay::Start() {
    const ChosenVehicle chosen = Progress::Chosen();
    const auto& list = chosen.kind == VehicleKind::Bike ? bikes : cars;
    // A stored index the lists no longer hold (a shorter catalogue) shows the first vehicle.
    const size_t index = chosen.index >= 0 && static_cast<size_t>(chosen.index) < list.size() ? static_cast<size_t>(chosen.index) : 0;
    // An empty list also gives index 0, so emptiness is tested before list[index] is read. On this
    // early return shown_ stays null.
    if (list.empty() || !list[index]) return;
    shown_ = GameObject::Instantiate(list[index].get(), transform()->position(), transform()->rotation(), transform());
}
