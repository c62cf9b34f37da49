#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "splines/path/SegmentFoot.h"

using platform::Vector3;

namespace {

// The projection as the path query first computed it: the foot first, then both tests on it.
bool FootAfterDividing(Vector3 toPoint, Vector3 segment, Vector3& foot) {
    const float segmentSqr = Vector3::Dot(segment, segment);
    foot = segmentSqr < std::numeric_limits<float>::denorm_min() ? Vector3::zero()
                                                                : segment * Vector3::Dot(toPoint, segment) / segmentSqr;
    return !(foot.sqrMagnitude() > segmentSqr || Vector3::Dot(segment, foot) < 0.0f);
}

bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

// Components from every scale a float has, with zeros, denormals, infinities and NaN among them.
float AnyFloat(std::mt19937& random) {
    static const float special[] = {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                    std::numeric_limits<float>::quiet_NaN(), 1e-19f, 1e-18f, 1e19f};
    std::uniform_int_distribution<int> pick(0, 99);
    const int roll = pick(random);
    if (roll < 5) return special[static_cast<size_t>(roll) % std::size(special)] * (roll % 2 ? -1.0f : 1.0f);
    std::uniform_real_distribution<float> mantissa(-1.0f, 1.0f);
    std::uniform_int_distribution<int> exponent(roll < 30 ? -45 : -3, roll < 30 ? 38 : 3);
    return std::ldexp(mantissa(random), static_cast<int>(std::lround(exponent(random) * 3.32f)));
}

TEST(SegmentFoot, AgreesBitForBitWithDividingFirst) {
    std::mt19937 random(2024);
    std::uniform_real_distribution<float> road(-300.0f, 300.0f);
    int inside = 0;
    int behind = 0;
    for (int i = 0; i < 2'000'000; ++i) {
        Vector3 toPoint, segment;
        if (i % 2 == 0) {
            // Points around a road's waypoints, metres apart.
            toPoint = {road(random), road(random) * 0.05f, road(random)};
            segment = {road(random) * 0.05f, road(random) * 0.005f, road(random) * 0.05f};
        } else {
            toPoint = {AnyFloat(random), AnyFloat(random), AnyFloat(random)};
            segment = {AnyFloat(random), AnyFloat(random), AnyFloat(random)};
        }
        Vector3 expected, foot;
        const bool onIt = FootAfterDividing(toPoint, segment, expected);
        ASSERT_EQ(SegmentFoot(toPoint, segment, foot), onIt) << i;
        if (onIt) {
            ASSERT_TRUE(SameBits(foot, expected)) << i;
            ++inside;
        } else if (Vector3::Dot(toPoint, segment) < 0.0f) {
            ++behind;
        }
    }
    // Both outcomes, and many early rejections, were seen.
    EXPECT_GT(inside, 50'000);
    EXPECT_GT(behind, 500'000);
}

TEST(SegmentFoot, EdgeCasesOfTheEarlyRejection) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        Vector3 toPoint;
        Vector3 segment;
    };
    const Case cases[] = {
        {{-1, 0, 0}, {1, 0, 0}},               // plainly behind
        {{-1e-30f, 0, 0}, {1e-20f, 0, 0}},      // behind by a dot too small to trust
        {{-1, 0, 0}, {tiny, 0, 0}},            // a segment of no length
        {{-1, 0, 0}, {1e20f, 0, 0}},           // a segment whose square overflows
        {{-1e30f, 0, 0}, {1e30f, 0, 0}},       // a dot that overflows
        {{-1, 0, 0}, {1, 0, std::numeric_limits<float>::quiet_NaN()}},
        {{0, 0, 0}, {1, 0, 0}},                // at the start
        {{1, 0, 0}, {1, 0, 0}},                // at the end
    };
    for (const Case& c : cases) {
        Vector3 expected, foot;
        const bool onIt = FootAfterDividing(c.toPoint, c.segment, expected);
        ASSERT_EQ(SegmentFoot(c.toPoint, c.segment, foot), onIt) << c.toPoint.x << " along " << c.segment.x;
        if (onIt) {
            EXPECT_TRUE(SameBits(foot, expected));
        }
    }
}

}  // namespace
