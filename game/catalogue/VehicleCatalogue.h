#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/keys/ProgressKeys.h"

/// What a showroom card states about a vehicle: three bars, each 0 to 1, and the figures the
/// test track holds its car to.
struct CardFigures {
    float speed = 0.0f;
    float acceleration = 0.0f;
    float handling = 0.0f;
    /// km/h on the flat, throttle down.
    float topSpeed = 0.0f;
    /// Seconds from rest to 160 km/h.
    float zeroTo160 = 0.0f;
    /// Metres from 100 km/h to a stop on the foot brake.
    float stoppingDistance = 0.0f;
};

/// One car or bike of the catalogue. `index` is its vehicle index among its kind: the place in
/// the showroom, the spawn list and (cars) the claim list, and the number in its progress keys.
struct CatalogueVehicle {
    VehicleKind kind = VehicleKind::Car;
    int index = 0;
    std::string name;
    /// The template a level spawns; its VehicleModel is the vehicle's look.
    std::string templatePath;
    int price = 0;
    CardFigures card;
};

/// Every car and bike of the game, declared once in the content folder's catalogue
/// (`content/vehicles.json`): the showrooms, the level kit's spawn and claim lists, the settings
/// reset and the home screen read it.
///
///   {"display": {"car": "<template>", "bike": "<template>"},
///    "vehicles": [{"kind": "car", "name": "Hatchback", "template": "templates/cars/car0.json",
///                  "price": 0, "card": {"speed": 0.75, ...}}, ...]}
///
/// Cars and bikes are listed in vehicle index order, each kind counted on its own. "display" names
/// the model-only template that a vehicle on show wears (dressed in the vehicle's own look).
class VehicleCatalogue {
public:
    static constexpr const char* kFile = "vehicles.json";

    /// Throws platform::ContentFileError naming the file, the entry and the key at fault.
    static VehicleCatalogue Read(const std::filesystem::path& file);

    /// The vehicles of one kind, in index order.
    std::vector<CatalogueVehicle> Of(VehicleKind kind) const;
    int Count(VehicleKind kind) const;
    const std::string& DisplayTemplate(VehicleKind kind) const;

private:
    std::vector<CatalogueVehicle> vehicles_;
    std::string carDisplay_;
    std::string bikeDisplay_;
};

/// "car" or "bike"; false for any other word.
bool VehicleKindNamed(const std::string& word, VehicleKind& kind);
