#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/flow/level_selection.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIScript.h"
#include "tests/support/ShippedCatalogue.h"
#include "tests/support/TempFolder.h"

using namespace platform;
using nlohmann::json;

namespace {

constexpr const char* kLevelFile = "scenes/level_01.json";

json* ObjectWithId(json& level, const std::string& id) {
    for (json& object : level["objects"]) {
        if (object.value("id", "") == id) return &object;
    }
    return nullptr;
}

json* ObjectNamed(json& level, const std::string& name) {
    for (json& object : level["objects"]) {
        if (object.value("name", "") == name) return &object;
    }
    return nullptr;
}

/// Drops the kit override whose path is `path`.
void DropKitOverride(json& level, const std::string& path) {
    json& overrides = (*ObjectWithId(level, "kit"))["overrides"];
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        if (it->value("path", "") == path) {
            overrides.erase(it);
            return;
        }
    }
    FAIL() << "level 1 has no kit override for " << path;
}

/// Template copies `<stem>0.json` to `<stem><count - 1>.json`, as a list field holds them.
json CarList(const std::string& stem, int count) {
    json list = json::array();
    for (int i = 0; i < count; ++i) list.push_back({{"template", stem + std::to_string(i) + ".json"}});
    return list;
}

/// How many cars the garage, the spawn list and the claim list hold.
const std::string kCars = std::to_string(ShippedCatalogue().Count(VehicleKind::Car));

struct Damage {
    const char* name;
    std::function<void(json&)> apply;
    /// What the refusal says after the file's name; empty: the level is intact and loads.
    std::string message;
    /// Files written beside the damaged level (path under content/, text).
    std::vector<std::pair<std::string, std::string>> files = {};
};

/// Level 1's rig spawns from `cars` instead of the kit's list.
void SpawnCarsFrom(json& level, json cars) {
    (*ObjectWithId(level, "kit"))["overrides"].push_back(
        {{"path", "Driving Rig/Main Camera"}, {"type", "VehicleCamera"}, {"fields", {{"Car_prefab", std::move(cars)}}}});
}

/// Level 1's road lofts `mesh` instead of its road piece.
void LoftRoadWith(json& level, const std::string& mesh) {
    for (json& component : (*ObjectWithId(level, "road"))["components"]) {
        if (component["type"] == "SplineFormer") component["fields"]["LoftingGroups"][0]["SegmentMesh"] = mesh;
    }
}

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

/// The shipped content copied to a throw-away folder, level 1 damaged there, and the game started
/// on its level map.
class LevelValidation : public ::testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        std::filesystem::copy(CURVED_CONTENT_DIR, content_.path(), std::filesystem::copy_options::recursive);
        json level = json::parse(std::ifstream(content_ / kLevelFile));
        GetParam().apply(level);
        std::ofstream(content_ / kLevelFile) << level.dump(1);
        for (const auto& [path, text] : GetParam().files) std::ofstream(content_ / path) << text;

        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        runner_.scenes().SetContentRoot(content_.path());
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately("Level Map"));
        runner_.Step(2);
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    bool LoadingScreenShown() {
        const level_selection* menu = runner_.scene().FindObjectOfType<level_selection>();
        return menu && menu->loadingScreen && menu->loadingScreen->activeInHierarchy();
    }

    TempFolder content_;
    HeadlessRunner runner_;
};

// The level map's Level 1 tile loads the level; a damaged file is refused with one line naming it
// and the fault, and the player is back on a usable level map.
TEST_P(LevelValidation, ADamagedLevelIsRefusedWithOneClearLineAndTheMapStays) {
    const Damage& damage = GetParam();
    LogCapture log;
    ASSERT_TRUE(UIScript::Click("Level 1 Tile"));
    runner_.RunFor(2.0f);
    if (damage.message.empty()) {
        EXPECT_EQ(runner_.scene().buildIndex(), 1) << "the intact copy of level 1 loads";
        EXPECT_EQ(log.Count("Scene refused"), 0);
        return;
    }
    const std::string expected = std::string("Scene refused: ") + kLevelFile + ": " + damage.message;
    std::string lines;
    for (const LogLine& line : log.lines) lines += line.text + "\n";
    EXPECT_EQ(log.Count(expected), 1) << "wanted a line containing: " << expected << "\nthe log:\n" << lines;
    int errors = 0;
    for (const LogLine& line : log.lines) errors += line.kind == LogKind::Error ? 1 : 0;
    EXPECT_EQ(errors, 1) << "one line, nothing else";
    EXPECT_EQ(runner_.scene().name(), "Level Map") << "the game stays on the level map";
    EXPECT_FALSE(LoadingScreenShown()) << "the loading screen gives the map back";

    // Still a working screen: the button tries again and is refused again.
    ASSERT_TRUE(UIScript::Click("Level 1 Tile"));
    runner_.RunFor(2.0f);
    EXPECT_EQ(log.Count(expected), 2);
    EXPECT_EQ(runner_.scene().name(), "Level Map");
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelValidation,
    ::testing::Values(
        Damage{"Intact", [](json&) {}, ""},
        Damage{"MissingFinish", [](json& level) { DropKitOverride(level, "Finish Line"); },
               "the finish line at (0.0, 0.0, 0.0) is 0.0 m along the road from the start (at least 50.0 m): is it placed?"},
        Damage{"HiddenFinish",
               [](json& level) {
                   (*ObjectWithId(level, "kit"))["overrides"].push_back({{"path", "Finish Line"}, {"active", false}});
               },
               "the level has no finish line"},
        Damage{"MissingStart", [](json& level) { DropKitOverride(level, "Driving Rig/Main Camera"); },
               "the level has no start point (the driving rig's camera names no StartPoint)"},
        Damage{"OneNodeSpline",
               [](json& level) {
                   for (json& component : (*ObjectWithId(level, "road"))["components"]) {
                       if (component["type"] == "SplineFormer") component["fields"]["Nodes"] = json::array({"node0"});
                   }
               },
               "the road spline has 1 node; a road needs at least 2"},
        Damage{"CoinUnderTheRoad", [](json& level) { (*ObjectNamed(level, "Coin 3"))["position"][1] = -1.5; },
               "coin 'Coin 3' at (60.0, -1.5, 4.3) lies 1.5 m under the road"},
        Damage{"CoinBesideTheRoad", [](json& level) { (*ObjectNamed(level, "Coin 3"))["position"][2] = 16.35; },
               "coin 'Coin 3' at (60.0, 1.0, 16.4) lies"},
        // No car, or a car whose controller names no wheels: the level started with nothing to drive.
        Damage{"EmptyCarList", [](json& level) { SpawnCarsFrom(level, json::array()); },
               "the spawn list Car_prefab is empty: the level has no car to drive"},
        Damage{"CarWithoutWheels",
               [](json& level) { SpawnCarsFrom(level, json::array({{{"template", "templates/cars/wheelless.json"}}})); },
               "the spawn list Car_prefab's entry 0 ('Wheelless') names no front and back wheels in carWheels.wheels",
               {{"templates/cars/wheelless.json",
                 R"({"object": {"template": "templates/cars/car0.json", "name": "Wheelless", "overrides": [{"type": "VehicleControl",
                     "fields": {"carWheels": {"wheels": {"frontRight": null, "frontLeft": null, "backRight": null, "backLeft": null}}}}]}})"}}},
        // A road piece that lofts nothing, or one whose normals stop short of its vertices (the loft
        // read past their end, "vector::_M_range_check", once the level ran).
        Damage{"RoadPieceWithoutTriangles", [](json& level) { LoftRoadWith(level, "meshes/flat_piece.json"); },
               "object 'Road': lofting group 1: its piece 'meshes/flat_piece.json' has no triangles",
               {{"meshes/flat_piece.json", R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]]})"}}},
        Damage{"RoadPieceWithShortNormals", [](json& level) { LoftRoadWith(level, "meshes/short_normals.json"); },
               "object 'Road' (id 'road'): component 'SplineFormer': field 'LoftingGroups': meshes/short_normals.json: normals has 1 "
               "entries for 3 vertices",
               {{"meshes/short_normals.json",
                 R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "normals": [[0, 1, 0]], "triangles": [0, 2, 1]})"}}},
        // A claim list shorter than the garage counts all its cars owned and clears bought ones.
        Damage{"ShortClaimList",
               [](json& level) {
                   (*ObjectWithId(level, "kit"))["overrides"].push_back(
                       {{"path", "Finish Line"}, {"type", "finishScript"}, {"fields", {{"car_Claim", CarList("templates/cars/car", 3)}}}});
               },
               "the vehicle lists differ in length: the catalogue holds " + kCars + " cars, the spawn list Car_prefab " +
                   kCars + ", the claim list car_Claim 3 (one entry per car, in vehicle order)"},
        Damage{"LongSpawnList",
               [](json& level) {
                   json cars = json::array();
                   for (const std::string& car : ShippedTemplates(VehicleKind::Car)) cars.push_back({{"template", car}});
                   cars.push_back(cars[0]);
                   SpawnCarsFrom(level, cars);
               },
               "the vehicle lists differ in length: the catalogue holds " + kCars + " cars, the spawn list Car_prefab " +
                   std::to_string(ShippedCatalogue().Count(VehicleKind::Car) + 1) + ", the claim list car_Claim " + kCars}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
