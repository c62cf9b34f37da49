/*
 * Turns a small request object in scene data into lists drawn from the vehicle catalogue: spawn
 * templates, dressed display templates, a count, or copies placed in a scene. The three Read
 * functions hand any other value to the ordinary ReadField. Vehicles checks the request, reads the
 * catalogue file afresh and sets the kind, which has to happen before a display template can be
 * looked up. Display builds the template for one vehicle and serves both ReadDisplays and
 * PlaceOnStage. Code after a Fail goes on to use what was checked, so it counts on Fail not
 * returning.
 */
#include "game/catalogue/CatalogueLists.h"

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/catalogue/VehicleCard.h"
#include "game/models/VehicleModel.h"
#include "platform/json/JsonFile.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/Transform.h"

using namespace platform;

namespace CatalogueLists {
namespace {

std::set<std::string> AllowedKeys(std::initializer_list<const char*> extra) {
    std::set<std::string> keys{"catalogue"};
    for (const char* key : extra) keys.insert(key);
    return keys;
}

/// The kind the request names, and the catalogue's vehicles of that kind.
std::vector<CatalogueVehicle> Vehicles(const nlohmann::json& data, ReadContext& context, VehicleCatalogue& catalogue,
                                       VehicleKind& kind, std::initializer_list<const char*> options = {}) {
    const std::set<std::string> keys = AllowedKeys(options);
    // A misspelt option such as "positon" fails here instead of quietly leaving its vector at
    // zero.
    for (const auto& [key, value] : data.items()) {
        if (!keys.count(key)) context.Fail("unknown key '" + key + "' in a catalogue list");
    }
    // The type is tested first because taking text out of a number would throw the JSON library's
    // own error. VehicleKindNamed also sets the kind that the last line filters by.
    if (!data["catalogue"].is_string() || !VehicleKindNamed(data["catalogue"].get<std::string>(), kind)) {
        context.Fail("\"catalogue\" names a kind of vehicle, \"car\" or \"bike\"; found " + Describe(data["catalogue"]));
    }
    try {
        catalogue = VehicleCatalogue::Read(context.ContentPath(VehicleCatalogue::kFile));
    } catch (const ContentFileError& e) {
        context.Fail(std::string("vehicle catalogue: ") + e.what());
    }
    return catalogue.Of(kind);
}

// The key is optional: without it the vector stays zero, which means no shift for "position" and
// no turn for "euler".
Vector3 ReadVector(const nlohmann::json& data, const char* key, ReadContext& context) {
    Vector3 value = Vector3::zero();
    if (data.contains(key)) ReadField(data[key], value, context);
    return value;
}

/// The vehicle on show as a template of its own, made once per template library.
GameObject* Display(const CatalogueVehicle& vehicle, const std::string& displayTemplate, Vector3 position,
                    ReadContext& context) {
    GameObject* original = context.LoadTemplate(displayTemplate);
    const VehicleModel* look = context.LoadTemplate(vehicle.templatePath)->GetComponent<VehicleModel>();
    if (!look || !original->GetComponent<VehicleModel>()) {
        context.Fail("'" + vehicle.templatePath + "' and its display '" + displayTemplate + "' both need a VehicleModel");
    }
    // The position is part of the key because one vehicle can be wanted at several: PlaceOnStage
    // asks for zero, ReadDisplays for the request's own. A position of 0, 1.5, 0 ends the key with
    // "0.000000,1.500000,0.000000".
    const std::string key = "catalogue display " + vehicle.templatePath + " in " + displayTemplate + " at " +
                            std::to_string(position.x) + "," + std::to_string(position.y) + "," + std::to_string(position.z);
    return context.MakeTemplate(key, [&](Scene& store) {
        GameObject* root = GameObject::Create(vehicle.name, &store);
        auto* card = root->AddComponent<VehicleCard>();
        card->displayName = vehicle.name;
        // Assigns through the base so that the six figures are copied together and the component's
        // own state and name are left alone.
        static_cast<CardFigures&>(*card) = vehicle.card;
        GameObject* model = GameObject::CopyInto(original, store);
        model->name = "Model";
        model->transform()->SetParent(root->transform(), false);
        model->transform()->SetLocalPosition(position);
        // The display template was checked for a VehicleModel above, so its copy is used without a
        // test. Shape, paint and accent come from the vehicle; the rest of the model stays the
        // display's.
        auto* dressed = model->GetComponent<VehicleModel>();
        dressed->shape = look->shape;
        dressed->paint = look->paint;
        dressed->accent = look->accent;
        return root;
    });
}

}  // namespace

bool Asks(const nlohmann::json& data) { return data.is_object() && data.contains("catalogue"); }

void ReadTemplates(const nlohmann::json& data, std::vector<Ref<GameObject>>& list, ReadContext& context) {
    if (!Asks(data)) return ReadField(data, list, context);
    VehicleCatalogue catalogue;
    VehicleKind kind{};
    list.clear();
    for (const CatalogueVehicle& vehicle : Vehicles(data, context, catalogue, kind)) {
        list.emplace_back(context.LoadTemplate(vehicle.templatePath));
    }
}

void ReadDisplays(const nlohmann::json& data, std::vector<Ref<GameObject>>& list, ReadContext& context) {
    if (!Asks(data)) return ReadField(data, list, context);
    VehicleCatalogue catalogue;
    VehicleKind kind{};
    const std::vector<CatalogueVehicle> vehicles = Vehicles(data, context, catalogue, kind, {"position"});
    const Vector3 position = ReadVector(data, "position", context);
    list.clear();
    for (const CatalogueVehicle& vehicle : vehicles) {
        list.emplace_back(Display(vehicle, catalogue.DisplayTemplate(kind), position, context));
    }
}

void ReadCount(const nlohmann::json& data, int& count, ReadContext& context) {
    if (!Asks(data)) return ReadField(data, count, context);
    VehicleCatalogue catalogue;
    VehicleKind kind{};
    // The file is read and checked in full even for a count, so a bad entry of either kind fails
    // here too.
    count = static_cast<int>(Vehicles(data, context, catalogue, kind).size());
}

std::vector<std::pair<GameObject*, CatalogueVehicle>> PlaceOnStage(const nlohmann::json& data, Scene& scene,
                                                                  ReadContext& context) {
    VehicleCatalogue catalogue;
    VehicleKind kind{};
    const std::vector<CatalogueVehicle> vehicles = Vehicles(data, context, catalogue, kind, {"stage", "euler"});
    if (!data.contains("stage") || !data["stage"].is_string()) context.Fail("a showroom's catalogue list names its \"stage\"");
    GameObject* stage = context.FindById(data["stage"].get<std::string>());
    if (!stage) context.Fail("no object '" + data["stage"].get<std::string>() + "' for the stage");
    const Quaternion turn = Quaternion::Euler(ReadVector(data, "euler", context));
    std::vector<std::pair<GameObject*, CatalogueVehicle>> placed;
    for (const CatalogueVehicle& vehicle : vehicles) {
        // Copies the stored template into the scene, so turning and hiding the copy leaves the
        // template as it was.
        GameObject* shown = GameObject::CopyInto(Display(vehicle, catalogue.DisplayTemplate(kind), Vector3::zero(), context), scene);
        shown->transform()->SetParent(stage->transform(), false);
        shown->transform()->SetLocalRotation(turn);
        // The copies share one stage and get no position of their own here, so they start inactive
        // and the caller shows the one it wants.
        shown->SetActive(false);
        placed.emplace_back(shown, vehicle);
    }
    return placed;
}

}  // namespace CatalogueLists
