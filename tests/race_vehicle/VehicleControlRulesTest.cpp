/*
 * Checks the controller's arithmetic as plain functions, without an engine, a car or a clock. The
 * inputs sit on and just beside the boundaries of each rule, where a changed comparison or a lost
 * clamp would show first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/race/VehicleControlRules.h"

namespace {

// Built on the first call and then shared by the cases, which only read it.
const std::vector<float>& DefaultTable() {
    static const std::vector<float> table = DefaultEfficiencyTable();
    return table;
}

TEST(RevLimiter, BlendsTowardTheWheelsThroughTheGear) {
    // 95% of 2000 plus 5% of |300 × -10|.
    EXPECT_FLOAT_EQ(NextMotorRPM(2000.0f, 300.0f, -10.0f), 2050.0f);
}

TEST(RevLimiter, RisingPastTheCutDropsTo5200InTheSameStep) {
    // The blend comes first: 0.95 × 5490 + 0.05 × 9000 = 5665.5. That is above the cut at 5500, so
    // the result is 5200 and not the blended value.
    EXPECT_FLOAT_EQ(NextMotorRPM(5490.0f, 1000.0f, 9.0f), 5200.0f);
    // Exactly at the cut is still allowed.
    EXPECT_FLOAT_EQ(NextMotorRPM(5500.0f, 5500.0f, 1.0f), 5500.0f);
}

struct EfficiencyCase {
    float rpm;
    float efficiency;
};

class EfficiencyBands : public ::testing::TestWithParam<EfficiencyCase> {};

TEST_P(EfficiencyBands, LooksUpTheBandOfTheRevolutions) {
    // Each band is 250 revolutions wide and includes its lower bound, so 249 falls in band 0 and
    // 250 in band 1.
    EXPECT_FLOAT_EQ(EngineEfficiency(DefaultTable(), 250.0f, GetParam().rpm), GetParam().efficiency);
}

// 1900 / 250 = 7.6 reads band 7. Values outside the table use its ends: 10000 would be band 40 and
// reads the last one, 21, while -300 reads band 0.
INSTANTIATE_TEST_SUITE_P(DefaultTable, EfficiencyBands,
                         ::testing::Values(EfficiencyCase{0.0f, 0.6f}, EfficiencyCase{249.0f, 0.6f},
                                           EfficiencyCase{250.0f, 0.65f}, EfficiencyCase{2600.0f, 0.8f},
                                           EfficiencyCase{1900.0f, 1.0f}, EfficiencyCase{5250.0f, 0.05f},
                                           EfficiencyCase{10000.0f, 0.05f}, EfficiencyCase{-300.0f, 0.6f}));

TEST(EfficiencyBands, TableHas22BandsInTheDefaultOrder) {
    ASSERT_EQ(DefaultTable().size(), 22u);
    EXPECT_FLOAT_EQ(DefaultTable()[7], 1.0f);
    EXPECT_FLOAT_EQ(DefaultTable()[9], 0.95f);
}

struct SteerCase {
    float speed;
    float fractionOfLock;
};

class SpeedSteering : public ::testing::TestWithParam<SteerCase> {};

TEST_P(SpeedSteering, LockShrinksWithSpeed) {
    EXPECT_FLOAT_EQ(1.0f / SteerDivisor(GetParam().speed, 25.0f), GetParam().fractionOfLock);
}

// The divisor is speed / 25 held between 1 and 25. Speed 50 gives 2 and half the lock; 2000 would
// give 80 but stays at 25, so some steering remains at any speed.
INSTANTIATE_TEST_SUITE_P(MaxSteer25, SpeedSteering,
                         ::testing::Values(SteerCase{0.0f, 1.0f}, SteerCase{24.9f, 1.0f}, SteerCase{25.0f, 1.0f},
                                           SteerCase{50.0f, 0.5f}, SteerCase{100.0f, 0.25f},
                                           SteerCase{625.0f, 1.0f / 25.0f}, SteerCase{2000.0f, 1.0f / 25.0f}));

struct LimitCase {
    int gear;
    float speed;
    bool drives;
};

class SpeedLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SpeedLimits, ForwardGearsStopAt220ReverseAt60) {
    EXPECT_EQ(BelowSpeedLimit(GetParam().gear, GetParam().speed, 220.0f, 60.0f), GetParam().drives);
}

// Reaching the limit already counts as too fast, so 220 fails where 219.9 passes. Gear 0 is held
// to the reverse limit, which is why 100 fails there although it is below 220.
INSTANTIATE_TEST_SUITE_P(Defaults, SpeedLimits,
                         ::testing::Values(LimitCase{3, 219.9f, true}, LimitCase{3, 220.0f, false},
                                           LimitCase{1, 250.0f, false}, LimitCase{0, 59.9f, true},
                                           LimitCase{0, 60.0f, false}, LimitCase{0, 100.0f, false}));

TEST(SlipTarget, RelaxesByTheSpeedBand) {
    EXPECT_FLOAT_EQ(CruisingSlipTarget(0.0f, 0.5f), 0.01f);
    EXPECT_FLOAT_EQ(CruisingSlipTarget(100.0f, 0.5f), 1.5f);
    EXPECT_FLOAT_EQ(CruisingSlipTarget(100.1f, -0.5f), 1.5f);
}

TEST(WheelRevolutions, AveragesOnlyWhenMoreThanOneWheelDrives) {
    EXPECT_FLOAT_EQ(AverageWheelRPM(400.0f, 4), 100.0f);
    EXPECT_FLOAT_EQ(AverageWheelRPM(400.0f, 1), 400.0f);
    // With no driven wheels the sum comes back undivided, which avoids 0 / 0.
    EXPECT_FLOAT_EQ(AverageWheelRPM(0.0f, 0), 0.0f);
}

}  // namespace
