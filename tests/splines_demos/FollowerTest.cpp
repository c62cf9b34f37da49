/*
 * Checks that a follower sits at its target's distance along the path plus its own shift, clamped
 * to the ends of an open path and wrapped round a closed one. The table test builds a path and a
 * marker, updates the marker and then the follower by hand, and compares the position reached. A
 * last test runs real frames with no target set.
 */
#include <gtest/gtest.h>

#include "DemoPaths.h"
#include "platform/app/HeadlessRunner.h"
#include "splines/demos/Follower.h"
#include "splines/demos/PathIntersectionDataChecker.h"

using platform::Vector3;
using namespace Curvato::Demos::Scripts;

namespace {

// Open: 20 long along x. Closed: a 5 × 5 square, 20 round, the closing leg from (0, 0, 5) back
// down to the origin.
const std::vector<Vector3> kOpen{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
// The corners lie at distances 0, 5, 10 and 15, and the closing leg runs from 15 to 20.
const std::vector<Vector3> kSquare{{0, 0, 0}, {5, 0, 0}, {5, 0, 5}, {0, 0, 5}};

struct ShiftCase {
    const char* name;
    bool closed;
    Vector3 target;  // the marker's place; it projects onto the path
    float shift;
    Vector3 expected;
};
void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.name; }


class FollowerShift : public ::testing::TestWithParam<ShiftCase> {
protected:
    // The parameterised test never steps it; the updates are called directly to fix their order.
    platform::HeadlessRunner runner_;
};

TEST_P(FollowerShift, SitsThatFarAlongThePathFromTheTargetsProjection) {
    const ShiftCase c = GetParam();
    SplineFormer* former = MakePath(c.closed ? kSquare : kOpen, c.closed);
    auto* target = platform::GameObject::Create("Marker")->AddComponent<PathIntersectionDataChecker>();
    target->_splineFormer = former;
    target->transform()->SetPosition(c.target);
    // The marker must have projected itself onto the path before the follower asks where it is.
    target->Update();
    auto* follower = platform::GameObject::Create("Follower")->AddComponent<Follower>();
    follower->_splineFormer = former;
    follower->_target = target;
    follower->_shift = c.shift;
    follower->Update();
    const Vector3 at = follower->transform()->position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(at.z, c.expected.z, 1e-4f);
}

// On the ring, (5.5, 0, 2) projects to (5, 0, 2) at distance 7; 7 + 4 = 11 is one unit into the
// third side, at (4, 0, 5). On the open path 18 + 5 = 23 stops at 20, and 2 - 5 = -3 stops at 0.
INSTANTIATE_TEST_SUITE_P(
    Table, FollowerShift,
    ::testing::Values(ShiftCase{"AheadOnAnOpenPath", false, {12, 0, 3}, 5.0f, {17, 0, 0}},
                      ShiftCase{"BehindOnAnOpenPath", false, {12, 0, -3}, -5.0f, {7, 0, 0}},
                      ShiftCase{"PastTheOpenEndSitsOnIt", false, {18, 0, 1}, 5.0f, {20, 0, 0}},
                      ShiftCase{"BeforeTheOpenStartSitsOnIt", false, {2, 0, 1}, -5.0f, {0, 0, 0}},
                      ShiftCase{"AheadOnARing", true, {5.5f, 0, 2}, 4.0f, {4, 0, 5}},
                      ShiftCase{"BehindOnARing", true, {5.5f, 0, 2}, -4.0f, {3, 0, 0}},
                      // Distance 18 + 5 wraps to 3; distance 1 − 3 wraps back to 18.
                      ShiftCase{"AheadAcrossTheSeam", true, {-0.5f, 0, 2}, 5.0f, {3, 0, 0}},
                      ShiftCase{"BehindAcrossTheSeam", true, {1, 0, -0.5f}, -3.0f, {0, 0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Follower, WithoutATargetStaysPut) {
    platform::HeadlessRunner runner;
    SplineFormer* former = MakePath(kOpen, false);
    auto* follower = platform::GameObject::Create("Follower")->AddComponent<Follower>();
    // The path is set, so the target is the one thing the follower lacks.
    follower->_splineFormer = former;
    follower->transform()->SetPosition({1, 2, 3});
    runner.Step(2);
    EXPECT_EQ(follower->transform()->position(), Vector3(1, 2, 3));
}

}  // namespace
