/*
 * Turns a JSON list of vehicle measurements into checked shapes, and works out from those
 * measurements where the wheels and lamps sit. Lookups by style go through a cache kept per file
 * path, which parses a file again when its modification time differs from the stored one. Parsing
 * is strict: a missing measurement, a wrong type, an unknown key or a repeated style throws, so a
 * caller gets either the whole list or an exception.
 */
#include "game/models/VehicleShape.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/json/JsonFile.h"

using namespace platform;

namespace {

struct Measure {
    const char* key;
    float VehicleShape::*member;
};

// Ties each JSON key to the field it fills. A measurement added to the struct is refused as an
// unknown key until it has a row here, and from then on every shape must state it.
constexpr Measure kMeasures[] = {
    {"length", &VehicleShape::length},
    {"width", &VehicleShape::width},
    {"bottom", &VehicleShape::bottom},
    {"noseTop", &VehicleShape::noseTop},
    {"bonnet", &VehicleShape::bonnet},
    {"deck", &VehicleShape::deck},
    {"tailTop", &VehicleShape::tailTop},
    {"windscreenBase", &VehicleShape::windscreenBase},
    {"roofFront", &VehicleShape::roofFront},
    {"roofRear", &VehicleShape::roofRear},
    {"rearWindowBase", &VehicleShape::rearWindowBase},
    {"roof", &VehicleShape::roof},
    {"cabinWidth", &VehicleShape::cabinWidth},
    {"wheelRadius", &VehicleShape::wheelRadius},
    {"wheelWidth", &VehicleShape::wheelWidth},
    {"wheelbase", &VehicleShape::wheelbase},
    {"track", &VehicleShape::track},
    {"wheelHeight", &VehicleShape::wheelHeight},
};

struct Flag {
    const char* key;
    bool VehicleShape::*member;
};

constexpr Flag kFlags[] = {
    {"bike", &VehicleShape::bike},
    {"bed", &VehicleShape::bed},
    {"spoiler", &VehicleShape::spoiler},
    {"roofRack", &VehicleShape::roofRack},
    {"bonnetStripe", &VehicleShape::bonnetStripe},
};

VehicleShape ReadShape(const nlohmann::json& data, const std::string& where) {
    if (!data.is_object()) throw ContentFileError(where + ": a shape is an object");
    VehicleShape shape;
    if (!data.contains("style") || !data["style"].is_string() || data["style"].get<std::string>().empty()) {
        throw ContentFileError(where + ": needs a \"style\" name");
    }
    shape.style = data["style"].get<std::string>();
    const std::string at = where + " '" + shape.style + "'";
    // Gathers the keys both tables accept, so the last loop can refuse a misspelt flag, which
    // would otherwise just leave its field false.
    std::set<std::string> known{"style"};
    // Flags are read before the measurements because the next loop must know whether this is a
    // bike before it can excuse a missing length.
    for (const Flag& flag : kFlags) {
        known.insert(flag.key);
        if (!data.contains(flag.key)) continue;
        if (!data[flag.key].is_boolean()) throw ContentFileError(at + ": \"" + flag.key + "\" must be true or false");
        shape.*flag.member = data[flag.key].get<bool>();
    }
    for (const Measure& measure : kMeasures) {
        known.insert(measure.key);
        if (!data.contains(measure.key)) {
            // A bike's length follows from its wheels; every other measurement is stated.
            if (shape.bike && std::string(measure.key) == "length") continue;
            throw ContentFileError(at + ": misses \"" + measure.key + "\"");
        }
        if (!data[measure.key].is_number()) throw ContentFileError(at + ": \"" + measure.key + "\" must be a number");
        shape.*measure.member = data[measure.key].get<float>();
    }
    // Needs the wheelbase and radius already read, and comes before the check for sizes above 0. A
    // wheelbase of 1.4 with a radius of 0.3 gives a length of 2.0.
    if (shape.bike && !data.contains("length")) shape.length = shape.wheelbase + 2 * shape.wheelRadius;
    for (const auto& [key, value] : data.items()) {
        if (!known.count(key)) throw ContentFileError(at + ": unknown key \"" + key + "\"");
    }
    if (shape.wheelRadius <= 0.0f || shape.length <= 0.0f || shape.width <= 0.0f) {
        throw ContentFileError(at + ": length, width and wheelRadius must be above 0");
    }
    return shape;
}

std::vector<VehicleShape> ReadShapes(const std::filesystem::path& file) {
    const std::string label = file.filename().string();
    const nlohmann::json data = ReadJsonFile(file, label);
    if (!data.is_object() || !data.contains("shapes") || !data["shapes"].is_array()) {
        throw ContentFileError(label + ": expected {\"shapes\": [...]}");
    }
    std::vector<VehicleShape> shapes;
    std::set<std::string> styles;
    for (const nlohmann::json& entry : data["shapes"]) {
        // The number of shapes read so far is this entry's index, counted from 0, and tells error
        // messages which entry failed.
        VehicleShape shape = ReadShape(entry, label + ": shape " + std::to_string(shapes.size()));
        if (!styles.insert(shape.style).second) throw ContentFileError(label + ": style '" + shape.style + "' given twice");
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

}  // namespace

// Right comes before left here, the reverse of the lamps. With the default sizes the front right
// wheel is at (0.75, -0.1, 1.25).
std::vector<Vector3> VehicleShape::WheelCentres() const {
    const float front = wheelbase / 2, rear = -wheelbase / 2;
    if (bike) return {{0, wheelHeight, front}, {0, wheelHeight, rear}};
    const float side = track / 2;
    return {{side, wheelHeight, front}, {-side, wheelHeight, front}, {side, wheelHeight, rear}, {-side, wheelHeight, rear}};
}

std::vector<Vector3> VehicleShape::HeadLights() const {
    const float y = noseTop - 0.09f;
    if (bike) return {{0, noseTop + 0.14f, wheelbase / 2 - 0.14f}};
    const float side = width / 2 - 0.26f;
    return {{-side, y, length / 2}, {side, y, length / 2}};
}

std::vector<Vector3> VehicleShape::TailLights() const {
    const float y = tailTop - 0.1f;
    if (bike) return {{0, deck + 0.04f, -0.96f}};
    const float side = width / 2 - 0.2f;
    return {{-side, y, -length / 2}, {side, y, -length / 2}};
}

// At the tail lights' height but 0.24 m further in: a body 1.8 m wide puts them 0.46 m from the
// centre line against 0.7 m. A bike has none, so callers must accept an empty list.
std::vector<Vector3> VehicleShape::ReverseLights() const {
    const float y = tailTop - 0.1f;
    if (bike) return {};
    const float side = width / 2 - 0.44f;
    return {{-side, y, -length / 2}, {side, y, -length / 2}};
}

const std::vector<VehicleShape>& ReadVehicleShapes(const std::filesystem::path& file) {
    // Scenes read the file once per shape they name; it is parsed once per version of the file.
    static std::mutex guard;
    // Map entries stay in place as others are added, so a returned reference holds until its own
    // file is read again.
    static std::map<std::filesystem::path, std::pair<std::filesystem::file_time_type, std::vector<VehicleShape>>> read;
    // Held while parsing too, so two threads asking at once do not both parse the file.
    const std::lock_guard lock(guard);
    std::error_code error;
    const auto stamp = std::filesystem::last_write_time(file, error);
    // A file whose time cannot be read is not answered from the cache.
    if (const auto it = read.find(file); it != read.end() && !error && it->second.first == stamp) return it->second.second;
    auto& slot = read[file];
    // The shapes are read before the slot is assigned, so a read that throws leaves the old stamp
    // and shapes in it.
    slot = {stamp, ReadShapes(file)};
    return slot.second;
}

// The result points into the cached list; copy the shape to keep it past a later read of a changed
// file.
const VehicleShape* FindVehicleShape(const std::string& style) {
    for (const VehicleShape& shape : ReadVehicleShapes(std::filesystem::path(CURVED_CONTENT_DIR) / kVehicleShapesFile)) {
        if (shape.style == style) return &shape;
    }
    return nullptr;
}

std::vector<std::string> VehicleStyles() {
    std::vector<std::string> names;
    for (const VehicleShape& shape : ReadVehicleShapes(std::filesystem::path(CURVED_CONTENT_DIR) / kVehicleShapesFile)) {
        names.push_back(shape.style);
    }
    return names;
}
