#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/catalogue/VehicleCatalogue.h"

/// The game's own vehicle catalogue: tests that go over every car or bike read it, so a vehicle
/// added there is tested without a test changing.
inline const VehicleCatalogue& ShippedCatalogue() {
    static const VehicleCatalogue catalogue =
        VehicleCatalogue::Read(std::filesystem::path(CURVED_CONTENT_DIR) / VehicleCatalogue::kFile);
    return catalogue;
}

/// The templates of the shipped vehicles of one kind, in vehicle index order.
inline std::vector<std::string> ShippedTemplates(VehicleKind kind) {
    std::vector<std::string> templates;
    for (const CatalogueVehicle& vehicle : ShippedCatalogue().Of(kind)) templates.push_back(vehicle.templatePath);
    return templates;
}
