/*
 * Runs ChooseLateralOffset over a table of roads, each a span with the spans that hazards block on
 * it and the car's present offset, and compares the result with the one offset the row expects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/autopilot/LateralOffset.h"

namespace {

struct OffsetCase {
    const char* name;
    LateralSpan road;
    std::vector<LateralSpan> blocked;
    float current;
    float expected;
};

class ChoosingALateralOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(ChoosingALateralOffset, PassesTheHazardsNearTheCentreAndNearWhereTheCarIs) {
    const OffsetCase& c = GetParam();
    EXPECT_FLOAT_EQ(ChooseLateralOffset(c.road, c.blocked, c.current), c.expected);
}

// With {-4, 1} and {-1, 4} the whole road is blocked, and -1 to 1 is blocked twice; a car at 2 is
// sent to 1, the nearer end of that double stretch. {1, -1} is a span whose ends have crossed, and
// its middle is still 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ChoosingALateralOffset,
    ::testing::Values(
        OffsetCase{"AClearRoadIsDrivenInTheMiddle", {-3, 3}, {}, 1.5f, 0.0f},
        OffsetCase{"AHazardRightOfCentreIsPassedOnItsLeft", {-3, 3}, {{-1, 2}}, 0.0f, -1.0f},
        OffsetCase{"AHazardFromTheLeftEdgeIsPassedOnItsRight", {-3, 3}, {{-5, 1.5f}}, 0.0f, 1.5f},
        OffsetCase{"AGapBetweenTwoHazardsIsTaken", {-3, 3}, {{-4, -0.5f}, {0.5f, 4}}, 2.0f, 0.0f},
        OffsetCase{"ACentreHazardIsPassedOnTheSideTheCarIsOn", {-3, 3}, {{-0.5f, 0.5f}}, -2.0f, -0.5f},
        OffsetCase{"TheSameHazardFromTheOtherSide", {-3, 3}, {{-0.5f, 0.5f}}, 2.0f, 0.5f},
        OffsetCase{"NoFreePlaceTakesTheOneUnderFewestHazards", {-3, 3}, {{-4, 1}, {-1, 4}}, 2.0f, 1.0f},
        OffsetCase{"ARoadNarrowerThanTheCarKeepsToItsMiddle", {1, -1}, {}, 2.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
