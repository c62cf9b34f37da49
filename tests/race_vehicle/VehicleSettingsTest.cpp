/*
 * Feeds unusable settings to the game through scenes written as inline JSON and checks where each
 * one is stopped. A gear table lacking a reverse or a forward ratio still loads, but the car's
 * controller logs a message and ends up disabled. A skidmark ring outside its limits makes
 * RunSceneData itself return false.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/race/Skidmarks.h"
#include "game/race/VehicleControl.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace {

// The shipped car on flat ground, with one change to its controller's settings.
bool LoadCar(HeadlessRunner& runner, const std::string& carSetting) {
    // carSetting is pasted into the JSON text as it stands, so it must be a complete JSON value;
    // text that does not parse makes json::parse throw.
    return runner.scenes().RunSceneData(nlohmann::json::parse(R"({"objects": [
        {"name": "Ground", "position": [0, -0.5, 0], "scale": [200, 1, 200], "components": [{"type": "BoxCollider"}]},
        {"template": "templates/cars/car0.json", "name": "Player", "position": [0, 1, 0], "overrides": [
            {"type": "VehicleControl", "fields": {"activeControl": true, "controlMode": "touch",
                                                  "carSetting": )" + carSetting + "}}]}]}"),
                                        "car.json");
}

struct GearTable {
    const char* gears;
    bool drives;
};

// googletest finds this by argument-dependent lookup, so it has to stay in GearTable's namespace.
void PrintTo(const GearTable& table, std::ostream* os) { *os << table.gears; }

class VehicleGearTable : public testing::TestWithParam<GearTable> {};

TEST_P(VehicleGearTable, WithoutReverseAndAForwardRatioTheCarSaysSoAndStaysParked) {
    HeadlessRunner runner({}, 0.02f);
    LogCapture log;
    ASSERT_TRUE(LoadCar(runner, std::string(R"({"gears": )") + GetParam().gears + "}"));
    auto* car = GameObject::Find("Player")->GetComponent<VehicleControl>();
    car->demands.accelFwd = 1.0f;
    runner.Step(100);
    EXPECT_EQ(log.Contains("the gear table needs a reverse and at least one forward ratio"), !GetParam().drives)
        << GetParam().gears;
    if (GetParam().drives) {
        EXPECT_GT(car->speed, 5.0f);
    } else {
        EXPECT_FALSE(car->enabled());
        EXPECT_LT(std::abs(car->speed), 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, VehicleGearTable,
                         testing::Values(GearTable{"[]", false}, GearTable{"[-10]", false},
                                         GearTable{"[-10, 9]", true}));

TEST(SkidmarkRingSize, AnUnboundedRingIsRefusedWhenTheSceneLoads) {
    HeadlessRunner runner;
    // 2000000000 still fits a 32-bit int, so it is the range check and not an integer overflow
    // that refuses it.
    for (const char* maxMarks : {"2000000000", "0", "-3"}) {
        // A new capture for each value keeps an earlier value's message from satisfying this
        // check.
        LogCapture log;
        EXPECT_FALSE(runner.scenes().RunSceneData(
            nlohmann::json::parse(std::string(R"({"objects": [{"name": "Marks", "components": [
                {"type": "Skidmarks", "fields": {"maxMarks": )") + maxMarks + "}}]}]}"),
            "marks.json"))
            << maxMarks;
        EXPECT_TRUE(log.Contains("field 'maxMarks': must be from 1 to 65536")) << maxMarks;
    }
    // 65536 itself is allowed, and the ring has its full size right after loading, before any
    // Step.
    ASSERT_TRUE(runner.scenes().RunSceneData(nlohmann::json::parse(R"({"objects": [{"name": "Marks",
        "components": [{"type": "Skidmarks", "fields": {"maxMarks": 65536}}]}]})"),
                                             "marks.json"));
    EXPECT_EQ(GameObject::Find("Marks")->GetComponent<Skidmarks>()->skidmarks.size(), 65536u);
}

}  // namespace
