/*
 * Converts between a TrackDraft and the JSON scene that a track is stored and played as. Write
 * assembles the scene from a level kit, a world, a start point, the road and the numbered items,
 * working out the start, the finish and the segment count from the nodes. Read goes the other way:
 * size, shape and syntax come first, then the strings, then the entries fill a local draft, and
 * the first Refusal thrown ends the reading as one error line. Both directions share the same
 * template paths and object names, so a change to what is written needs the matching change in the
 * reader.
 */
#include "game/editor/TrackFile.h"

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "platform/json/JsonShape.h"

using nlohmann::json;
using platform::Vector3;

namespace TrackFile {
namespace {

// Reading compares whole paths with these constants, so a track saved under an old path is refused
// once a constant changes.
constexpr const char* kKit = "templates/level_kit/level_kit.json";
constexpr const char* kCoin = "templates/level_kit/coin.json";
constexpr const char* kBarrier = "templates/level_kit/hazard.json";
constexpr const char* kSegment = "meshes/road_segment.json";
constexpr int kMaxDepth = 16;
/// Lofted segments per metre of road: the shipped levels' density (280 over about 580 m).
constexpr float kSegmentsPerMetre = 0.5f;
/// The finish arch stands this far before the last node, and the car starts this far after the
/// first, where the road lies under the whole car.
constexpr float kFinishBeforeEnd = 12.0f;
constexpr float kStartAfterBegin = 12.0f;

std::string WorldTemplate(const std::string& theme) { return "templates/level_kit/world_" + theme + ".json"; }

json Triple(Vector3 v) { return json::array({v.x, v.y, v.z}); }

// Degrees about the vertical axis, 0 along +z and 90 along +x: from (0, 0, 0) to (10, 0, 0) is
// atan2(10, 0), or 90. Height plays no part, and two nodes at the same spot give 0.
float YawAlong(Vector3 from, Vector3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) * 180.0f / std::numbers::pi_v<float>;
}

// Sums the straight chords between neighbouring nodes, so a curve counts only as its chord; fewer
// than two nodes give 0.
float RoadLength(const std::vector<Vector3>& nodes) {
    float length = 0.0f;
    for (size_t i = 1; i < nodes.size(); ++i) length += Vector3::Distance(nodes[i - 1], nodes[i]);
    return length;
}

json RoadObject(const TrackDraft& draft) {
    json nodeIds = json::array();
    json children = json::array();
    for (size_t i = 0; i < draft.nodes.size(); ++i) {
        // The id links the node to the former's "Nodes" list, while ReadRoad goes by the order of
        // the children, so both follow the draft's order.
        const std::string id = "node" + std::to_string(i);
        nodeIds.push_back(id);
        children.push_back({{"id", id},
                            {"name", "Node " + std::to_string(i)},
                            {"position", Triple(draft.nodes[i])},
                            {"components", json::array({{{"type", "SplineNode"}, {"fields", {{"SplineFormer", "road"}}}}})}});
    }
    // The cast drops the fraction and the floor of 8 serves short roads: 580 m gives 290 segments,
    // while 17 m and an empty draft both give 8.
    const int segments = std::max(8, static_cast<int>(RoadLength(draft.nodes) * kSegmentsPerMetre));
    json former = {{"SegmentsNumber", segments},
                   {"Nodes", nodeIds},
                   {"LoftingGroups", json::array({{{"SegmentMesh", kSegment},
                                                   {"MeshFilter", "road"},
                                                   {"MeshCollider", "road"},
                                                   {"Weld", true},
                                                   {"SmoothNormals", true}}})}};
    json material = {{"color", json::array({1, 1, 1, 1})}, {"texture", "generated:road"}};
    // ReadObject recognises the road by its name; the id is what the nodes and the lofting group
    // refer to.
    return {{"id", "road"},
            {"name", "Road"},
            {"tag", "street"},
            {"components", json::array({{{"type", "MeshFilter"}},
                                        {{"type", "MeshRenderer"}, {"fields", {{"materials", json::array({material})}}}},
                                        {{"type", "MeshCollider"}},
                                        {{"type", "SplineFormer"}, {"fields", former}}})},
            {"children", children}};
}

// Only the position and the heading, the second number of "euler", come back on reading. The slope
// of -10 and the box size are fixed here, so changing them also changes saved tracks the next time
// they are written from a draft.
json RampObject(const TrackItem& item, int number) {
    json material = {{"color", json::array({0.95, 0.62, 0.12, 1})}};
    return {{"name", "Ramp " + std::to_string(number)},
            {"position", Triple(item.position)},
            {"euler", json::array({-10.0f, item.heading, 0.0f})},
            {"scale", json::array({5.0f, 0.4f, 7.0f})},
            {"components", json::array({{{"type", "MeshFilter"}, {"fields", {{"mesh", "builtin:cube"}}}},
                                        {{"type", "MeshRenderer"}, {"fields", {{"materials", json::array({material})}}}},
                                        {{"type", "BoxCollider"}}})}};
}

json ItemObject(const TrackItem& item, int number) {
    switch (item.kind) {
        case TrackItemKind::Coin:
            return {{"template", kCoin}, {"name", "Coin " + std::to_string(number)}, {"position", Triple(item.position)}};
        case TrackItemKind::Barrier:
            return {{"template", kBarrier},
                    {"name", "Barrier " + std::to_string(number)},
                    {"position", Triple(item.position)},
                    {"euler", json::array({0.0f, item.heading, 0.0f})},
                    {"overrides", json::array({{{"type", "Game_over_script"},
                                                {"fields", {{"gameover_panel", "kit/Panels/Game Over Panel"},
                                                            {"Finish_cube", "kit/Finish Line"}}}}})}};
        case TrackItemKind::Ramp: return RampObject(item, number);
    }
    return {};
}

// A point `metres` from `end` towards `other` (at most half way), and the heading from other to end.
Vector3 Inset(Vector3 end, Vector3 other, float metres) {
    const float stretch = Vector3::Distance(end, other);
    // For 12 metres, a stretch of 100 gives 12 / 100 = 0.12 of the way, and a stretch of 10 gives
    // min(12, 5) / 10 = 0.5. Coincident points return `end`, since the division would be by zero.
    return stretch > 0.0f ? Vector3::LerpUnclamped(end, other, std::min(metres, stretch * 0.5f) / stretch) : end;
}

}  // namespace

std::string NameProblem(const std::string& name) {
    if (name.empty()) return "a track needs a name";
    if (name.size() > kMaxNameLength) return "a track name has at most " + std::to_string(kMaxNameLength) + " characters";
    // The ranges are plain ASCII, so the bytes of an accented letter fail, and so do '/' and '.',
    // which would alter the "tracks/" path that TrackLaunch::Race builds from the name.
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                           c == '-' || c == '_';
        if (!plain) return "a track name holds only letters, digits, spaces, '-' and '_'";
    }
    if (name.front() == ' ' || name.back() == ' ') return "a track name does not start or end with a space";
    return {};
}

// Neither the name nor the node count is checked here. A draft with fewer than two nodes still
// gets a scene, with the start at (0, 0.8, 0), heading 0 and no override for the finish line.
json Write(const TrackDraft& draft, const std::string& name) {
    json objects = json::array();
    // "start" is the id of the Start Point object pushed below; the two must change together.
    json kitOverrides = json::array({{{"path", "Driving Rig/Main Camera"}, {"type", "VehicleCamera"}, {"fields", {{"StartPoint", "start"}}}}});
    Vector3 start{0.0f, 0.8f, 0.0f};
    float startYaw = 0.0f;
    if (draft.nodes.size() >= 2) {
        const Vector3 last = draft.nodes.back();
        const Vector3 before = draft.nodes[draft.nodes.size() - 2];
        // The kit's finish arch spans a road that runs along x (a heading of 90 degrees).
        kitOverrides.push_back({{"path", "Finish Line"},
                                {"position", Triple(Inset(last, before, kFinishBeforeEnd))},
                                {"euler", json::array({0.0f, YawAlong(before, last) - 90.0f, 0.0f})}});
        // With nodes at (0, 0, 0) and (100, 0, 0) the start is (12, 0.8, 0) at heading 90, and the
        // finish line above is (88, 0, 0) with a turn of 90 - 90 = 0.
        start = Inset(draft.nodes[0], draft.nodes[1], kStartAfterBegin) + Vector3{0.0f, 0.8f, 0.0f};
        startYaw = YawAlong(draft.nodes[0], draft.nodes[1]);
    }
    // TrackLaunch::Test finds the kit by this id and appends to its overrides, which therefore
    // have to stay a list.
    objects.push_back({{"template", kKit}, {"id", "kit"}, {"name", "Level Kit"}, {"overrides", kitOverrides}});
    objects.push_back({{"template", WorldTemplate(draft.theme)}, {"id", "world"}, {"name", "World"}});
    objects.push_back({{"id", "start"}, {"name", "Start Point"}, {"position", Triple(start)}, {"euler", json::array({0.0f, startYaw, 0.0f})}});
    objects.push_back(RoadObject(draft));
    int number = 0;
    // One counter runs over all kinds: coin, barrier, coin become Coin 1, Barrier 2, Coin 3.
    for (const TrackItem& item : draft.items) objects.push_back(ItemObject(item, ++number));
    return {{"name", name}, {"objects", objects}};
}

std::string WriteText(const TrackDraft& draft, const std::string& name) { return Write(draft, name).dump(1); }

namespace {

// Thrown with the one line a refused file gets.
struct Refusal {
    std::string line;
};

// Unwinds to the catch in ReadText, so the reading helpers may be called only inside its try
// block. Because it never returns, the code after a check can count on the check having held.
[[noreturn]] void Refuse(std::string line) { throw Refusal{std::move(line)}; }

// A piece of the file's own text quoted in a refusal: at most `length` characters, anything
// that is not printable shown as '?', so the refusal stays one line.
std::string Quoted(const std::string& text, size_t length) {
    std::string shown = text.substr(0, length);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    }
    return "\"" + shown + "\"";
}

// Returns a reference into the parsed document, valid while that document lives. find on a value
// that is not an object also gives end(), so such a value is refused as missing the key.
const json& Member(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) Refuse(std::string("missing \"") + key + "\"");
    return *found;
}

float Number(const json& value, float bound, const char* what) {
    if (!value.is_number()) Refuse(std::string(what) + " is not a number");
    const double number = value.get<double>();
    // NaN compares false with any bound, so it has to be caught before the range check.
    if (!std::isfinite(number)) Refuse(std::string(what) + " is not a finite number");
    // Compared as a double, before the narrowing to float; a number exactly on the bound passes.
    if (std::abs(number) > bound) Refuse(std::string(what) + " lies off the field");
    return static_cast<float>(number);
}

Vector3 Position(const json& object, const char* what) {
    const json& value = Member(object, "position");
    if (!value.is_array() || value.size() != 3) Refuse(std::string(what) + " has no position of three numbers");
    // Height has its own limit of 100 either way; x and z share the field's half size.
    return {Number(value[0], TrackDraft::kFieldHalfSize, what), Number(value[1], 100.0f, what),
            Number(value[2], TrackDraft::kFieldHalfSize, what)};
}

float Heading(const json& object, const char* what) {
    const auto euler = object.find("euler");
    // A missing turn counts as 0, which is the case for the coins Write makes.
    if (euler == object.end()) return 0.0f;
    if (!euler->is_array() || euler->size() != 3) Refuse(std::string(what) + " has a turn that is not three numbers");
    // Just the heading is read, within two full turns either way; a ramp's slope is set anew by
    // RampObject.
    return Number((*euler)[1], 720.0f, what);
}

// Any text anywhere in the entry that names a file of the game must be one we wrote.
void CheckStrings(const json& value, const std::vector<std::string>& allowed) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // "Node 3" has none of these marks and passes at once, while "a/b" must equal an allowed
        // entry in full.
        const bool looksLikeFile = text.find('/') != std::string::npos || text.find('\\') != std::string::npos ||
                                   text.find(".json") != std::string::npos || text.find("..") != std::string::npos;
        if (!looksLikeFile) return;
        for (const std::string& ok : allowed) {
            if (text == ok) return;
        }
        Refuse("refers to a file that is not part of a track: " + Quoted(text, 60));
    }
    if (value.is_array() || value.is_object()) {
        for (const auto& each : value) CheckStrings(each, allowed);
    }
}

std::string Text(const json& object, const char* key) {
    const json& value = Member(object, key);
    if (!value.is_string()) Refuse(std::string("\"") + key + "\" is not text");
    return value.get<std::string>();
}

void ReadRoad(const json& road, TrackDraft& draft) {
    const auto children = road.find("children");
    if (children == road.end() || !children->is_array()) Refuse("the road has no nodes");
    if (children->size() > static_cast<size_t>(TrackDraft::kMaxNodes)) {
        Refuse("too many road nodes (" + std::to_string(children->size()) + ", at most " +
               std::to_string(TrackDraft::kMaxNodes) + ")");
    }
    for (const json& node : *children) {
        if (!node.is_object()) Refuse("a road node is not an object");
        // The file's order becomes the order of the road; the nodes' ids, names and components are
        // not read into the draft.
        draft.nodes.push_back(Position(node, "a road node"));
    }
}

void ReadObject(const json& object, TrackDraft& draft, bool& sawKit, bool& sawRoad) {
    if (!object.is_object()) Refuse("an entry of \"objects\" is not an object");
    const auto templ = object.find("template");
    if (templ != object.end()) {
        if (!templ->is_string()) Refuse("a \"template\" is not text");
        const std::string path = templ->get<std::string>();
        // The kit's overrides are dropped here: Write works out the finish line and the start link
        // again.
        if (path == kKit) {
            sawKit = true;
            return;
        }
        for (const std::string& theme : TrackThemes()) {
            if (path == WorldTemplate(theme)) {
                // With several worlds the last one wins; with none the draft keeps the theme it
                // was created with.
                draft.theme = theme;
                return;
            }
        }
        if (path == kCoin || path == kBarrier) {
            // Coins, barriers and ramps share this limit, and testing with >= before the push lets
            // exactly kMaxItems in.
            if (draft.items.size() >= static_cast<size_t>(TrackDraft::kMaxItems)) Refuse("too many items on the road");
            const bool coin = path == kCoin;
            const char* what = coin ? "a coin" : "a barrier";
            draft.items.push_back({coin ? TrackItemKind::Coin : TrackItemKind::Barrier, Position(object, what), Heading(object, what)});
            return;
        }
        Refuse("refers to a file that is not part of a track: " + Quoted(path, 60));
    }
    const std::string name = Text(object, "name");
    if (name == "Start Point") return;  // written afresh from the first nodes
    if (name == "Road") {
        // ReadRoad appends, so a second road would join its nodes onto the first.
        if (sawRoad) Refuse("more than one road");
        sawRoad = true;
        ReadRoad(object, draft);
        return;
    }
    // rfind from position 0 is a prefix test: "Ramp 3" matches, "My Ramp 3" does not.
    if (name.rfind("Ramp ", 0) == 0) {
        if (draft.items.size() >= static_cast<size_t>(TrackDraft::kMaxItems)) Refuse("too many items on the road");
        draft.items.push_back({TrackItemKind::Ramp, Position(object, "a ramp"), Heading(object, "a ramp")});
        return;
    }
    Refuse("an object that is not part of a track: " + Quoted(name, 40));
}

}  // namespace

namespace {

ReadResult ReadText(const std::string& text) {
    ReadResult result;
    if (text.size() > kMaxBytes) {
        result.error = "too large for a track (" + std::to_string(text.size()) + " bytes, at most " + std::to_string(kMaxBytes) + ")";
        return result;
    }
    if (std::string shape = platform::JsonShapeProblem(text, kMaxDepth); !shape.empty()) {
        result.error = "not a track file: " + shape;
        return result;
    }
    // The last argument turns parser exceptions off; bad syntax comes back as a discarded value.
    const json data = json::parse(text, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        result.error = "not a track file: not a JSON object";
        return result;
    }
    try {
        // A theme has to be both in this list and in TrackThemes(): without the first CheckStrings
        // refuses its world, without the second ReadObject does.
        const std::vector<std::string> allowed{kKit, kCoin, kBarrier, kSegment, "generated:road", "builtin:cube",
                                               "kit/Panels/Game Over Panel", "kit/Finish Line",
                                               "Driving Rig/Main Camera", WorldTemplate("meadow"),
                                               WorldTemplate("desert"), WorldTemplate("snow"), WorldTemplate("city_night")};
        CheckStrings(data, allowed);
        // Stored before the name is checked, so a refused result can still carry a name; success
        // shows in `draft` and `error`.
        result.name = Text(data, "name");
        if (std::string problem = NameProblem(result.name); !problem.empty()) Refuse("its name is refused: " + problem);
        const json& objects = Member(data, "objects");
        if (!objects.is_array()) Refuse("\"objects\" is not a list");
        // Filled locally and moved out after the last check, so a refused file leaves result.draft
        // empty.
        TrackDraft draft;
        bool sawKit = false;
        bool sawRoad = false;
        for (const json& object : objects) ReadObject(object, draft, sawKit, sawRoad);
        // Asked after the loop because the entries may come in any order.
        if (!sawKit) Refuse("not a track file: no level kit");
        if (!sawRoad) Refuse("not a track file: no road");
        // Write needs a first and a last stretch to place the start and the finish.
        if (draft.nodes.size() < 2) Refuse("the road has fewer than two nodes");
        result.draft = std::move(draft);
    } catch (const Refusal& refusal) {
        result.error = refusal.line;
    } catch (const json::exception& error) {
        result.error = "not a track file: " + Quoted(error.what(), 80);
    }
    return result;
}

}  // namespace

ReadResult Read(const std::string& text) {
    // ReadText passes on the shape check's wording unquoted, so length and characters are limited
    // here for whatever error came out.
    ReadResult result = ReadText(text);
    // Whatever the file held, its refusal is one short printable line.
    if (result.error.size() > 200) result.error.resize(200);
    for (char& c : result.error) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    }
    return result;
}

}  // namespace TrackFile
