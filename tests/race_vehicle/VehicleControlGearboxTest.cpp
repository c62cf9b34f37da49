/*
 * Calls the shift methods directly on a car created without a track, and checks the resulting gear
 * and neutral flag. Scene time matters: a shift locks the gearbox for a second, so the tests run
 * the clock between shifts.
 */
#include <gtest/gtest.h>

#include "game/race/VehicleControl.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace {

struct GearboxFixture : ::testing::Test {
    HeadlessRunner runner;
    // Members initialise in declaration order, so the runner exists before the car is created.
    VehicleControl* car = GameObject::Create("Car")->AddComponent<VehicleControl>();
    void Manual() {
        car->carSetting.automaticGear = false;
        car->gearbox.NeutralGear = true;
        car->gearbox.currentGear = 0;
    }
    void PassLockOut() { runner.RunFor(1.05f); }
};

TEST_F(GearboxFixture, ManualGoesNeutralFirstNeutralReverseNeutral) {
    Manual();
    struct Step {
        bool up;
        int gear;
        bool neutral;
    };
    // Gear 0 with the flag off is reverse: neutral, first, neutral, reverse, neutral, first.
    const Step steps[] = {{true, 1, false}, {false, 0, true}, {false, 0, false}, {true, 0, true}, {true, 1, false}};
    for (const Step& s : steps) {
        PassLockOut();
        s.up ? car->ShiftUp() : car->ShiftDown();
        EXPECT_EQ(car->gearbox.currentGear, s.gear);
        EXPECT_EQ(car->gearbox.NeutralGear, s.neutral);
    }
}

TEST_F(GearboxFixture, SecondShiftUpIsRefusedForOneSecond) {
    PassLockOut();
    car->ShiftUp();
    ASSERT_EQ(car->gearbox.currentGear, 1);
    car->ShiftUp();
    runner.RunFor(0.9f);
    // Refused at 0.9 s without restarting the wait, or the shift at 1.1 s would fail too.
    car->ShiftUp();
    EXPECT_EQ(car->gearbox.currentGear, 1);
    runner.RunFor(0.2f);
    car->ShiftUp();
    EXPECT_EQ(car->gearbox.currentGear, 2);
}

TEST_F(GearboxFixture, NoShiftPastTheTopGearOrBelowReverse) {
    car->gearbox.currentGear = 5;
    PassLockOut();
    car->ShiftUp();
    EXPECT_EQ(car->gearbox.currentGear, 5);
    car->gearbox.currentGear = 0;
    car->gearbox.NeutralGear = false;
    car->ShiftDown();
    EXPECT_EQ(car->gearbox.currentGear, 0);
}

}  // namespace
