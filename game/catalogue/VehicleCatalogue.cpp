/*
 * Reads the catalogue file into a list of vehicles and answers questions about it by kind. Reading
 * is strict: wrong types, unknown keys and missing required text throw a ContentFileError at the
 * first problem, so a caller never gets a half-read catalogue. Each kind is numbered separately in
 * file order, and Of keeps that order, so moving an entry in the file changes vehicle indices.
 */
#include "game/catalogue/VehicleCatalogue.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/json/JsonFile.h"

using platform::ContentFileError;

namespace {

std::string Text(const nlohmann::json& entry, const char* key, const std::string& where) {
    // The presence test comes first because looking up a missing key in a const JSON object is
    // undefined. Missing, non-text and empty values share one message, for example: vehicles.json:
    // vehicle 2: needs "name" (text).
    if (!entry.contains(key) || !entry[key].is_string() || entry[key].get<std::string>().empty()) {
        throw ContentFileError(where + ": needs \"" + key + "\" (text)");
    }
    return entry[key].get<std::string>();
}

CardFigures ReadCard(const nlohmann::json& card, const std::string& where) {
    if (!card.is_object()) throw ContentFileError(where + ": \"card\" is an object of figures");
    CardFigures figures;
    // This table drives both the reading and the check for unknown keys, so a new figure needs a
    // row here or the file that uses it is refused.
    const std::pair<const char*, float CardFigures::*> keys[] = {
        {"speed", &CardFigures::speed},         {"acceleration", &CardFigures::acceleration},
        {"handling", &CardFigures::handling},   {"topSpeed", &CardFigures::topSpeed},
        {"zeroTo160", &CardFigures::zeroTo160}, {"stoppingDistance", &CardFigures::stoppingDistance}};
    std::set<std::string> known;
    for (const auto& [key, member] : keys) {
        known.insert(key);
        // Figures are optional; one left out keeps its default of 0.
        if (!card.contains(key)) continue;
        if (!card[key].is_number()) throw ContentFileError(where + ": card \"" + key + "\" must be a number");
        figures.*member = card[key].get<float>();
    }
    for (const auto& [key, value] : card.items()) {
        if (!known.count(key)) throw ContentFileError(where + ": unknown card figure \"" + key + "\"");
    }
    // The ends are allowed: 0 and 1 pass, 1.2 throws.
    for (float bar : {figures.speed, figures.acceleration, figures.handling}) {
        if (bar < 0.0f || bar > 1.0f) throw ContentFileError(where + ": the card's bars run from 0 to 1");
    }
    return figures;
}

}  // namespace

// On an unknown word the kind is left untouched, so callers must look at the result before using
// it.
bool VehicleKindNamed(const std::string& word, VehicleKind& kind) {
    if (word == "car") kind = VehicleKind::Car;
    else if (word == "bike") kind = VehicleKind::Bike;
    else return false;
    return true;
}

VehicleCatalogue VehicleCatalogue::Read(const std::filesystem::path& file) {
    const std::string label = file.filename().string();
    const nlohmann::json data = platform::ReadJsonFile(file, label);
    if (!data.is_object() || !data.contains("vehicles") || !data["vehicles"].is_array() || !data.contains("display") ||
        !data["display"].is_object()) {
        throw ContentFileError(label + ": expected {\"display\": {...}, \"vehicles\": [...]}");
    }
    VehicleCatalogue catalogue;
    catalogue.carDisplay_ = Text(data["display"], "car", label + ": display");
    catalogue.bikeDisplay_ = Text(data["display"], "bike", label + ": display");
    const std::set<std::string> keys{"kind", "name", "template", "price", "card"};
    // Indexed by the value of the kind, so Car has to be 0 and Bike 1, as the final check and its
    // message also take them.
    int counts[2] = {0, 0};
    for (const nlohmann::json& entry : data["vehicles"]) {
        // Numbers the entry by its place in the whole file, from 0 and across both kinds, so this
        // can differ from the vehicle's index.
        const std::string where = label + ": vehicle " + std::to_string(catalogue.vehicles_.size());
        if (!entry.is_object()) throw ContentFileError(where + ": an entry is an object");
        for (const auto& [key, value] : entry.items()) {
            if (!keys.count(key)) throw ContentFileError(where + ": unknown key \"" + key + "\"");
        }
        CatalogueVehicle vehicle;
        if (!VehicleKindNamed(Text(entry, "kind", where), vehicle.kind)) {
            throw ContentFileError(where + ": \"kind\" is \"car\" or \"bike\"");
        }
        vehicle.name = Text(entry, "name", where);
        vehicle.templatePath = Text(entry, "template", where);
        if (entry.contains("price")) {
            // The range is tested as long long before the value is taken as int, so a price of
            // 3000000000 is refused rather than cut down to some other number.
            if (!entry["price"].is_number_integer() || entry["price"].get<long long>() < 0 ||
                entry["price"].get<long long>() > 1000000000) {
                throw ContentFileError(where + ": \"price\" is a whole number of coins, 0 or more");
            }
            vehicle.price = entry["price"].get<int>();
        }
        if (entry.contains("card")) vehicle.card = ReadCard(entry["card"], where);
        // Takes the next number of its own kind: the entries car, bike, car get the indices 0, 0
        // and 1.
        vehicle.index = counts[static_cast<int>(vehicle.kind)]++;
        // Car 0 is the free car: the garage never asks a price for it.
        if (vehicle.kind == VehicleKind::Car && vehicle.index == 0 && vehicle.price != 0) {
            throw ContentFileError(where + ": the first car is the free car, its price is 0");
        }
        catalogue.vehicles_.push_back(std::move(vehicle));
    }
    // Both kinds must pass, so five cars and one bike still throw.
    if (counts[0] < 2 || counts[1] < 2) {
        throw ContentFileError(label + ": a showroom pages through two vehicles at least; found " +
                               std::to_string(counts[0]) + " cars and " + std::to_string(counts[1]) + " bikes");
    }
    return catalogue;
}

// Returns copies, which stay valid after the catalogue is gone.
std::vector<CatalogueVehicle> VehicleCatalogue::Of(VehicleKind kind) const {
    std::vector<CatalogueVehicle> result;
    for (const CatalogueVehicle& vehicle : vehicles_) {
        if (vehicle.kind == kind) result.push_back(vehicle);
    }
    return result;
}

int VehicleCatalogue::Count(VehicleKind kind) const {
    int count = 0;
    for (const CatalogueVehicle& vehicle : vehicles_) count += vehicle.kind == kind ? 1 : 0;
    return count;
}

// The reference points into the catalogue, so it must not be kept longer than the catalogue lives.
const std::string& VehicleCatalogue::DisplayTemplate(VehicleKind kind) const {
    return kind == VehicleKind::Bike ? bikeDisplay_ : carDisplay_;
}
