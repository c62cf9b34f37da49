#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "splines/path/WaypointsModule.h"

using platform::Vector3;

namespace {

// A straight spline along x that remembers how many points it was asked for.
class RecordingLine final : public SampledSpline {
public:
    explicit RecordingLine(bool closed) : _closed(closed) {}

    bool IsClosed() const override { return _closed; }
    std::vector<Vector3> GetSplinePoints(int segmentsNumber) const override {
        requests.push_back(segmentsNumber);
        std::vector<Vector3> points;
        for (int i = 0; i < segmentsNumber; ++i) points.push_back({static_cast<float>(i), 0.0f, 0.0f});
        return points;
    }

    // Mutable because sampling is a const call that still has to be recorded.
    mutable std::vector<int> requests;

private:
    bool _closed;
};

struct SamplingCase {
    const char* name;
    bool splineClosed;
    bool moduleLoop;
    int requested;
    bool ring;
};

// GoogleTest finds this by argument type and prints the case name in its messages.
void PrintTo(const SamplingCase& c, std::ostream* os) { *os << c.name; }

class WaypointsFromAnySpline : public ::testing::TestWithParam<SamplingCase> {};

// A ring asks for one point more and drops the last one, whichever side closes it.
TEST_P(WaypointsFromAnySpline, RingsSampleOneMoreAndDropTheLast) {
    const SamplingCase c = GetParam();
    RecordingLine line(c.splineClosed);
    WaypointsModule module;
    module.Enabled = true;
    module.Loop = c.moduleLoop;
    module.WaypointsNumber = 4;

    module.RecalculateWaypoints(line);

    // Comparing the whole list also proves that the spline was sampled exactly once.
    ASSERT_EQ(std::vector<int>{c.requested}, line.requests);
    const std::vector<Waypoint*>& waypoints = module.Waypoints();
    ASSERT_EQ(4u, waypoints.size());
    // In a ring the fifth sample, at x = 4, is dropped, so the last waypoint is at x = 3 just as
    // in the open case.
    EXPECT_EQ(Vector3(3.0f, 0.0f, 0.0f), waypoints.back()->Position);
    EXPECT_EQ(c.ring ? waypoints.front() : nullptr, waypoints.back()->Next);
    // Three legs of 1 make 3; a ring adds the closing leg from x = 3 back to 0, for 6.
    EXPECT_FLOAT_EQ(c.ring ? 6.0f : 3.0f, module.PathLength());
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Closing, WaypointsFromAnySpline,
                         ::testing::Values(SamplingCase{"Open", false, false, 4, false},
                                           SamplingCase{"ClosedSpline", true, false, 5, true},
                                           SamplingCase{"ModuleLoop", false, true, 5, true},
                                           SamplingCase{"Both", true, true, 5, true}),
                         [](const ::testing::TestParamInfo<SamplingCase>& info) { return std::string(info.param.name); });

TEST(WaypointsFromAnySpline, DisabledModuleDoesNotSample) {
    RecordingLine line(false);
    WaypointsModule module;
    module.RecalculateWaypoints(line);
    EXPECT_TRUE(line.requests.empty());
    EXPECT_TRUE(module.Waypoints().empty());
}

}  // namespace
