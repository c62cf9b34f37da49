/*
 * Exercises the vehicle catalogue from both ends: the reader on a small file written to a content
 * folder, and a scene field that takes its list from the catalogue or spells it out. One good JSON
 * text is the base for the reader's tests; each broken case patches a single vehicle of it, so the
 * patch alone accounts for the refusal. The last two tests run whole scenes in a headless runner
 * and look at the log, or at the list the camera ends up with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/catalogue/VehicleCatalogue.h"
#include "game/race/VehicleCamera.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/json/JsonFile.h"
#include "platform/log/Log.h"
#include "tests/support/ContentFolder.h"

using namespace platform;

namespace {

// Cars and bikes alternate, so a place in the file differs from the index within a kind: C is
// third in the file but is car 1. The broken cases pick a vehicle by its place in the file,
// counted from 0, which makes C vehicle 2.
const char* kTwoCarsTwoBikes = R"({"display": {"car": "templates/cars/display/car.json", "bike": "templates/cars/display/bike.json"},
 "vehicles": [{"kind": "car", "name": "A", "template": "templates/cars/car0.json", "price": 0},
              {"kind": "bike", "name": "B", "template": "templates/bikes/bike0.json"},
              {"kind": "car", "name": "C", "template": "templates/cars/car1.json", "price": 50,
               "card": {"topSpeed": 200, "speed": 0.5}},
              {"kind": "bike", "name": "D", "template": "templates/bikes/bike1.json"}]})";

// Each kind counts its own indices, in the order of the file, whatever the two are mixed as.
TEST(VehicleCatalogue, CarsAndBikesAreNumberedEachInTheirOwnOrder) {
    ContentFolder content;
    content.Write("vehicles.json", kTwoCarsTwoBikes);
    const VehicleCatalogue catalogue = VehicleCatalogue::Read(content.root() / "vehicles.json");
    const auto cars = catalogue.Of(VehicleKind::Car);
    const auto bikes = catalogue.Of(VehicleKind::Bike);
    // The sizes are asserted rather than expected because cars[1] and bikes[1] below would read
    // past the end of a shorter list.
    ASSERT_EQ(cars.size(), 2u);
    ASSERT_EQ(bikes.size(), 2u);
    EXPECT_EQ(cars[1].name, "C");
    EXPECT_EQ(cars[1].index, 1);
    EXPECT_EQ(cars[1].price, 50);
    EXPECT_FLOAT_EQ(cars[1].card.topSpeed, 200.0f);
    EXPECT_EQ(bikes[1].name, "D");
    EXPECT_EQ(bikes[1].index, 1);
    EXPECT_EQ(catalogue.DisplayTemplate(VehicleKind::Bike), "templates/cars/display/bike.json");
}

struct BrokenCase {
    std::string name;
    std::string change;  // a JSON merge patch on one vehicle of the good file
    std::string message;
    int vehicle = 0;
};

class BrokenCatalogue : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCatalogue, IsRefusedSayingWhereAndWhat) {
    nlohmann::json data = nlohmann::json::parse(kTwoCarsTwoBikes);
    // A merge patch adds or replaces the keys it names, goes down into nested objects, and removes
    // a key whose value is null, so {"template": null} leaves the vehicle with no template key at
    // all.
    data["vehicles"][static_cast<size_t>(GetParam().vehicle)].merge_patch(nlohmann::json::parse(GetParam().change));
    ContentFolder content;
    content.Write("vehicles.json", data.dump());
    try {
        VehicleCatalogue::Read(content.root() / "vehicles.json");
        // A read that returns normally has to be failed by hand, since the checks on the message
        // run only in the catch.
        ADD_FAILURE() << "read without complaint";
    } catch (const ContentFileError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("vehicles.json"), std::string::npos) << e.what();
    }
}

// OneCarLeft patches vehicle 2, so car C turns into a bike: A alone stays a car, while B, C and D
// make three bikes. The other rows patch vehicle 0, the free car A.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCatalogue,
    testing::Values(BrokenCase{"AKindThatIsNeither", R"({"kind": "plane"})", "vehicle 0: \"kind\" is \"car\" or \"bike\""},
                    BrokenCase{"NoTemplate", R"({"template": null})", "vehicle 0: needs \"template\""},
                    BrokenCase{"AnUnknownKey", R"({"colour": "red"})", "unknown key \"colour\""},
                    BrokenCase{"AFreeCarWithAPrice", R"({"price": 10})", "the first car is the free car"},
                    BrokenCase{"ANegativePrice", R"({"price": -5})", "\"price\" is a whole number"},
                    BrokenCase{"ABarPastFull", R"({"card": {"speed": 1.5}})", "bars run from 0 to 1"},
                    BrokenCase{"OneCarLeft", R"({"kind": "bike"})", "two vehicles at least; found 1 cars and 3 bikes", 2}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

// A list that asks the catalogue for a kind it does not have refuses the scene with one line that
// names the file, the component and the field.
TEST(VehicleCatalogue, AListAskingForAnUnknownKindRefusesTheScene) {
    HeadlessRunner runner;
    LogCapture log;
    const nlohmann::json scene = {
        {"objects",
         {{{"name", "Camera"},
           {"components", {{{"type", "VehicleCamera"}, {"fields", {{"Car_prefab", {{"catalogue", "plane"}}}}}}}}}}}};
    EXPECT_FALSE(runner.scenes().RunSceneData(scene, "plane_list"));
    ASSERT_EQ(log.Count("plane_list"), 1);
    EXPECT_TRUE(log.Contains("field 'Car_prefab'"));
    EXPECT_TRUE(log.Contains("\"catalogue\" names a kind of vehicle"));
}

// A scene may still give a list of its own (a test's two cars).
TEST(VehicleCatalogue, AnExplicitListReadsAsItIsWritten) {
    HeadlessRunner runner;
    const nlohmann::json scene = {
        {"objects",
         {{{"name", "Camera"},
           {"components",
            {{{"type", "VehicleCamera"},
              {"fields", {{"Car_prefab", {{{"template", "templates/cars/car1.json"}}}}}}}}}}}}};
    ASSERT_TRUE(runner.scenes().RunSceneData(scene, "own_list"));
    auto* camera = runner.scene().FindObjectOfType<VehicleCamera>();
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(camera->Car_prefab.size(), 1u);
    // Pointers are compared, so the list must hold the very template object that the runner's
    // library returns for this path, not a second one read from the same file.
    EXPECT_EQ(camera->Car_prefab[0].get(), runner.scenes().templates().Load("templates/cars/car1.json"));
}

}  // namespace
