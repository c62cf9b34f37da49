#include <gtest/gtest.h>

#include <string>

#include "game/flow/Bike_Select.h"
#include "game/flow/Car_Select.h"
#include "game/race/VehicleCamera.h"
#include "game/race/VehicleControl.h"
#include "tests/e2e/LevelPlayer.h"

using namespace platform;

namespace {

/// A player who picks a bike: from home into the bike showroom, the second bike chosen, ridden
/// through the first level to its finish with the on-screen controls; then a car chosen in the
/// garage brings the car back.
class BikeFlow : public LevelPlayer {
protected:
    VehicleCamera* LevelCamera() { return runner_.scene().FindObjectOfType<VehicleCamera>(); }
};

TEST_F(BikeFlow, HomeBikesRideTheSecondBikeToTheFinishThenTheGarageBringsTheCarBack) {
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(0));
    runner_.Step(2);
    ASSERT_TRUE(Tap("Bikes"));
    ASSERT_TRUE(ReachScene("Bikes"));
    runner_.Step(2);
    auto* showroom = runner_.scene().FindObjectOfType<Bike_Select>();
    ASSERT_NE(showroom, nullptr);
    ASSERT_TRUE(Tap("Next"));
    EXPECT_EQ(showroom->bike_index(), -1) << "Next has reached the last bike";
    ASSERT_TRUE(Tap("Ride"));
    ASSERT_TRUE(ReachScene("Level 1"));
    runner_.Step(2);

    ASSERT_NE(LevelCamera(), nullptr);
    ASSERT_EQ(LevelCamera()->Bike_prefab.size(), 2u);
    ASSERT_NE(Car(), nullptr);
    EXPECT_EQ(Car()->name, LevelCamera()->Bike_prefab[1]->name) << "the level spawns the bike chosen";
    ASSERT_NE(Car()->GetComponent<VehicleControl>(), nullptr);
    EXPECT_EQ(Car()->GetComponent<VehicleControl>()->wheels.size(), 2u) << "on two wheels";
    ExpectProgress({{ProgressKeys::CurrentBike, 1}, {ProgressKeys::LastVehicleKind, 1}, {ProgressKeys::CurrentCar, -1}},
                   "after the bike showroom");

    // Ridden as the car is driven: by the level's autopilot, through the on-screen wheel and pedals.
    float worstTilt = 0.0f;
    DriveToTheFinish([&] {
        worstTilt = std::max(worstTilt, std::acos(std::clamp(Car()->transform()->up().y, -1.0f, 1.0f)) * 57.3f);
    });
    ASSERT_FALSE(FinishArmed()) << "the bike never reached the finish";
    EXPECT_LT(worstTilt, 45.0f) << "ridden on its wheels all the way";

    // Choosing a car in the garage makes the levels spawn the car again.
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(0));
    runner_.Step(2);
    ASSERT_TRUE(Tap("Garage"));
    ASSERT_TRUE(ReachScene("Garage"));
    runner_.Step(2);
    ASSERT_TRUE(Tap("Drive"));
    ASSERT_TRUE(runner_.RunUntil([&] { return LevelCamera() && Car(); }, 10.0f));
    runner_.Step(2);
    EXPECT_EQ(Car()->name, LevelCamera()->Car_prefab[0]->name);
    EXPECT_EQ(Car()->GetComponent<VehicleControl>()->wheels.size(), 4u);
    ExpectProgress({{ProgressKeys::CurrentBike, 1}, {ProgressKeys::LastVehicleKind, 0}, {ProgressKeys::CurrentCar, 0}},
                   "after the garage");
}

}  // namespace
