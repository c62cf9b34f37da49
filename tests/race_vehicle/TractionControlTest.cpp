#include <gtest/gtest.h>

#include "game/race/TractionControl.h"

namespace {

struct DriveCase {
    float motorTorque;  // N·m, as the controller set it
    float forwardSlip;  // m/s, the tread's speed over the road's
    bool grounded;
    float expected;  // N·m kept, with a slip limit of 1 m/s and half kept while it spins
};

class TractionRule : public ::testing::TestWithParam<DriveCase> {};

TEST_P(TractionRule, EasesTheDriveOffASpinningTyreAndGivesNoneInTheAir) {
    const DriveCase c = GetParam();
    EXPECT_FLOAT_EQ(TractionControl::KeptDrive(c.motorTorque, c.forwardSlip, c.grounded, 1.0f, 0.5f), c.expected);
}

// Gripping (forward slip within the limit), spinning forward, spinning backward in reverse,
// braked to a skid while driven forward (slip against the drive is no spin), in the air.
INSTANTIATE_TEST_SUITE_P(Cases, TractionRule,
                         testing::Values(DriveCase{800.0f, 0.4f, true, 800.0f}, DriveCase{800.0f, 1.0f, true, 800.0f},
                                         DriveCase{800.0f, 2.5f, true, 400.0f}, DriveCase{-600.0f, -2.0f, true, -300.0f},
                                         DriveCase{-600.0f, 2.0f, true, -600.0f}, DriveCase{800.0f, -3.0f, true, 800.0f},
                                         DriveCase{800.0f, 0.0f, false, 0.0f}, DriveCase{0.0f, 4.0f, true, 0.0f}));

}  // namespace
