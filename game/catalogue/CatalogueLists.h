#pragma once

#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/catalogue/VehicleCatalogue.h"
#include "platform/scene/GameObject.h"

namespace platform {
class ReadContext;
class Scene;
}  // namespace platform

/// Readers for the lists that follow the vehicle catalogue. Scene data asks for one with
/// {"catalogue": "car"} (or "bike"); any other value reads as the field always reads, so a test
/// or a level may still give a list of its own.
namespace CatalogueLists {

bool Asks(const nlohmann::json& data);

/// The templates a level spawns, one per vehicle of the kind, in vehicle index order.
void ReadTemplates(const nlohmann::json& data, std::vector<platform::Ref<platform::GameObject>>& list,
                   platform::ReadContext& context);
/// The vehicles on show, one template each: the catalogue's display template dressed in the
/// vehicle's look (its template's VehicleModel), under an object named after it that carries its
/// VehicleCard. "position": [x, y, z] places the model inside (a claim lifts it onto its stand).
void ReadDisplays(const nlohmann::json& data, std::vector<platform::Ref<platform::GameObject>>& list,
                  platform::ReadContext& context);
/// How many vehicles of the kind there are.
void ReadCount(const nlohmann::json& data, int& count, platform::ReadContext& context);

/// A showroom's stage: {"catalogue": "car", "stage": "<object id>", "euler": [x, y, z]} places a
/// copy of every display (as ReadDisplays) under that object, turned by "euler" and inactive, in
/// vehicle index order; returned with what the catalogue says of each.
std::vector<std::pair<platform::GameObject*, CatalogueVehicle>> PlaceOnStage(const nlohmann::json& data,
                                                                             platform::Scene& scene,
                                                                             platform::ReadContext& context);

}  // namespace CatalogueLists
