#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/models/VehicleModel.h"
#include "game/models/VehicleShape.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/json/JsonFile.h"
#include "platform/log/Log.h"
#include "tests/support/ContentFolder.h"

using namespace platform;

namespace {

// The shipped hatchback's entry, the start of each case below.
nlohmann::json ShippedEntry(const std::string& style) {
    const nlohmann::json shapes = ReadJsonFile(std::string(CURVED_CONTENT_DIR) + "/" + kVehicleShapesFile, "shapes");
    for (const nlohmann::json& entry : shapes["shapes"]) {
        if (entry["style"] == style) return entry;
    }
    return {};
}

struct ShapeFileCase {
    std::string name;
    std::string change;  // a JSON merge patch on the hatchback's entry; the file holds it twice when "twice"
    std::string message;
    bool twice = false;
};

class BrokenShapesFile : public testing::TestWithParam<ShapeFileCase> {};

TEST_P(BrokenShapesFile, IsRefusedNamingTheShapeAndTheKey) {
    nlohmann::json entry = ShippedEntry("hatchback");
    entry.merge_patch(nlohmann::json::parse(GetParam().change));
    nlohmann::json file = {{"shapes", {entry}}};
    if (GetParam().twice) file["shapes"].push_back(entry);
    ContentFolder content;
    content.Write(kVehicleShapesFile, file.dump());
    try {
        ReadVehicleShapes(content.root() / kVehicleShapesFile);
        ADD_FAILURE() << "read without complaint";
    } catch (const ContentFileError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenShapesFile,
    testing::Values(ShapeFileCase{"AMissingMeasurement", R"({"wheelbase": null})", "'hatchback': misses \"wheelbase\""},
                    ShapeFileCase{"AnUnknownKey", R"({"fins": 2})", "'hatchback': unknown key \"fins\""},
                    ShapeFileCase{"TextForANumber", R"({"roof": "high"})", "\"roof\" must be a number"},
                    ShapeFileCase{"NoWheels", R"({"wheelRadius": 0})", "must be above 0"},
                    ShapeFileCase{"OneStyleTwice", R"({})", "style 'hatchback' given twice", true}),
    [](const testing::TestParamInfo<ShapeFileCase>& info) { return info.param.name; });

// A bike's length is its wheelbase and a wheel each end, unless its entry states one.
TEST(VehicleShapesFile, ABikeIsAsLongAsItsWheelsReach) {
    const VehicleShape* bike = FindVehicleShape("dirtbike");
    ASSERT_NE(bike, nullptr);
    EXPECT_FLOAT_EQ(bike->length, bike->wheelbase + 2 * bike->wheelRadius);
}

// A model naming a style the file lacks refuses its scene, and the line lists the styles there are.
TEST(VehicleShapesFile, AnUnknownStyleRefusesTheSceneAndNamesTheStylesThereAre) {
    HeadlessRunner runner;
    LogCapture log;
    const nlohmann::json scene = {
        {"objects", {{{"name", "Tank"}, {"components", {{{"type", "VehicleModel"}, {"fields", {{"style", "tank"}}}}}}}}}};
    EXPECT_FALSE(runner.scenes().RunSceneData(scene, "tank_scene"));
    EXPECT_EQ(log.Count("tank_scene"), 1);
    EXPECT_TRUE(log.Contains("no vehicle style 'tank' in vehicle_shapes.json (it has hatchback, muscle"));
}

}  // namespace
