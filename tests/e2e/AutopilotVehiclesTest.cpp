#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "game/keys/ProgressKeys.h"
#include "game/keys/SceneNumbering.h"
#include "game/track/LevelRoad.h"
#include "platform/loading/BuildList.h"
#include "tests/e2e/LevelPlayer.h"
#include "tests/support/Sanitized.h"
#include "tests/support/ShippedCatalogue.h"

using namespace platform;

namespace {

/// A vehicle of the garage or of the bike showroom, as the player chooses it.
struct Ride {
    VehicleKind kind;
    int index;
};

std::string NameOf(Ride ride) { return (ride.kind == VehicleKind::Bike ? "Bike" : "Car") + std::to_string(ride.index); }

[[maybe_unused]] int LevelsInTheBuildList() {
    return SceneNumbering::LevelCount(BuildList::Read(std::string(CURVED_CONTENT_DIR) + "/build.json"));
}

/// Every vehicle a player can choose (car 0 has its own test), bought or picked in its showroom,
/// driven by the level's autopilot through a level of the build list: each can finish every level.
class AutopilotVehicles : public LevelPlayer, public ::testing::WithParamInterface<std::tuple<Ride, int>> {};

TEST_P(AutopilotVehicles, FinishTheLevelWithoutAHazard) {
    const auto [ride, level] = GetParam();
    if (ride.kind == VehicleKind::Bike) {
        Progress::ChooseBike(ride.index);
    } else {
        PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(ride.index), 1);
        Progress::ChooseCar(ride.index);
    }
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(level));
    runner_.Step(2);
    ASSERT_NE(Car(), nullptr);
    const LevelRoad road = LevelRoad::Of(runner_.scene());
    const AutopilotRun run = RunTheAutopilot(RaceTimeLimit(road.length));
    const Autopilot& pilot = *runner_.scene().FindObjectOfType<Autopilot>();
    const std::string name = NameOf(ride);
    std::printf("[ %s ] level %2d  %6.1f s  %d resets\n", name.c_str(), level, pilot.drivenSeconds(), pilot.resets());
    // Where and how it was lost: on a hazard, off the road, or on its side.
    const Transform& pose = *Car()->transform();
    const float speed = Car()->GetComponent<Rigidbody>()->velocity().magnitude();
    EXPECT_FALSE(run.hazardHit) << name << ", level " << level << ": the run ended on a hazard or a fall at (" << pose.position().x << ", "
                                << pose.position().y << ", " << pose.position().z << "), " << speed << " m/s, up.y " << pose.up().y;
    EXPECT_TRUE(run.ended) << name << ", level " << level << ": no finish in time, at (" << pose.position().x << ", " << pose.position().z
                           << "), " << pilot.resets() << " resets";
}

/// Every car of the catalogue but the free one (the level tests drive it) and every bike.
std::vector<Ride> Rides() {
    std::vector<Ride> rides;
#ifndef CURVED_SANITIZED
    // Every car through every level would take most of an hour in the sanitizer build.
    for (const CatalogueVehicle& car : ShippedCatalogue().Of(VehicleKind::Car)) {
        if (car.index > 0) rides.push_back({VehicleKind::Car, car.index});
    }
#endif
    for (const CatalogueVehicle& bike : ShippedCatalogue().Of(VehicleKind::Bike)) rides.push_back({VehicleKind::Bike, bike.index});
    return rides;
}

// Every level in the optimised build; in the sanitizer build, where a drive costs ten times as
// much, the bikes take the two levels that ask most of their balance: a tight bend past hazards
// and a hairpin.
#ifdef CURVED_SANITIZED
const auto kLevelsDriven = ::testing::Values(10, 17);
#else
const auto kLevelsDriven = ::testing::Range(SceneNumbering::FirstLevel, LevelsInTheBuildList() + 1);
#endif

INSTANTIATE_TEST_SUITE_P(ShowroomsAndLevels, AutopilotVehicles, ::testing::Combine(::testing::ValuesIn(Rides()), kLevelsDriven),
                         [](const auto& info) {
                             const Ride ride = std::get<0>(info.param);
                             const int level = std::get<1>(info.param);
                             char name[32];
                             std::snprintf(name, sizeof name, "%sLevel%02d", NameOf(ride).c_str(), level);
                             return std::string(name);
                         });

}  // namespace
