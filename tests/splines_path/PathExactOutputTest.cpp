#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "splines/path/WaypointsModule.h"

using platform::Vector3;

// Laps and wrong-way warnings compare these floats exactly, so any rework of the projection
// must reproduce every bit. The expected values were recorded from the query as first written.

namespace {

// A wavy circle of 24 waypoints, uneven heights so that no component is trivially zero; a ring,
// or open with its closing leg missing.
WaypointsModule WavyPath(bool closed = true) {
    std::vector<Vector3> points;
    for (int i = 0; i < 24; ++i) {
        const float angle = static_cast<float>(i) * 0.2617994f;
        points.push_back({30.0f * std::sin(angle), 1.5f * std::sin(3.0f * angle), 30.0f * std::cos(angle)});
    }
    WaypointsModule ring;
    ring.Enabled = true;
    ring.RebuildFromPoints(points, closed);
    return ring;
}

std::string Number(const Waypoint* waypoint) { return waypoint ? std::to_string(waypoint->Number) : "-"; }

// Every output of an answer: waypoint numbers, the raw bits of each float, the two signals.
std::string Bits(const PathIntersectionData& data) {
    std::string text = Number(data.Waypoints.Behind) + ";" + Number(data.Waypoints.InFront) + ";" +
                       Number(data.ClosestWaypoint);
    const float floats[] = {data.ClosestPoint.x,  data.ClosestPoint.y,  data.ClosestPoint.z,  data.PathDistance,
                            data.DistanceToPath,  data.Projection.x,    data.Projection.y,    data.Projection.z,
                            data.VectorToPath.x,  data.VectorToPath.y,  data.VectorToPath.z,  data.PathDirection.x,
                            data.PathDirection.y, data.PathDirection.z};
    for (const float value : floats) {
        char hex[10];
        std::snprintf(hex, sizeof hex, " %08x", std::bit_cast<std::uint32_t>(value));
        text += hex;
    }
    return text + " " + std::to_string(data.LoopIncrement) + (data.WrongWay ? " wrong" : " right");
}

}  // namespace

TEST(PathExactOutput, QueriesOnAWavyRingKeepEveryBit) {
    const WaypointsModule ring = WavyPath();
    // A drive from just before the start line across it, a step back, a corner's outside and a
    // point off the path, each query passing back the previous answer.
    const Vector3 positions[] = {{-7.3f, 0.4f, 29.1f}, {-1.2f, -0.3f, 30.6f}, {4.9f, 0.8f, 28.7f},
                                 {0.6f, 0.1f, 29.4f},  {9.1f, 1.9f, 29.2f},   {12.5f, -2.0f, 24.0f},
                                 {16.0f, 0.0f, 26.5f}, {-20.0f, 3.0f, 5.0f}};
    const char* const expected[] = {
        "23;0;23 c0e374d2 bf789197 41e88382 4335ba89 3fb14183 3f2813f4 3db7adc9 3db105e7 3e4498f0 bfaf7bfe bd129632 40f87751 3f87c3a8 3f82d840 0 right",
        "23;0;0 bf8f9138 be1ce4a4 41eed196 433bd264 3f4415ce 40d49303 3f684e27 3f5fe331 3da08640 3e164e90 bf3f66ef 40f87751 3f87c3a8 3f82d840 0 right",
        "0;1;1 40a003b1 3f2eddf5 41eabbc1 40a2de5f 3f28f156 40a003b1 3f2eddf5 bf2887d4 3dcdb900 bdef76c0 3f2444ec 40f8775e 3f87c3b6 bf82d850 1 right",
        "0;1;0 3f2b2890 3dbb0ba1 41ef4bbb 3f2e3622 3f044193 3f2b2890 3dbb0ba1 bdb44488 3d8c77b0 bc0e0960 3f03110f 40f8775e 3f87c3b6 bf82d850 0 right",
        "1;2;1 410ddab8 3f905304 41e42c37 41118d5c 3f86f671 3f8cf847 3d88f4db bee990fc be6fb888 bf45c05f bf2dac5e 40e788a2 3ee0f128 c03fcf08 0 right",
        "1;2;2 41563dce 3fb37cc5 41d52e4e 416006cc 408cdcf6 40b4043d 3eaee43c c015216a 3f63dcd8 4059be62 4029726e 40e788a2 3ee0f128 c03fcf08 0 right",
        "2;3;2 41771a9e 3fbbfb3c 41cd1edd 418275b9 3fe52ac3 3ee353cd bd009885 beae6f36 bf0e561a 3fbbfb3c bf5c245b 40c6d290 bee0f128 c0988fd8 0 right",
        "1;2;1 40f8775e 3f87c3b6 41e7d27b 40fce5f3 4212f21e 00000000 00000000 00000000 41de1dd8 bff83c4a 41bfd27b 40e788a2 3ee0f128 c03fcf08 0 wrong",
    };
    PathIntersectionData previous;
    for (size_t i = 0; i < std::size(positions); ++i) {
        previous = ring.GetPathIntersectionData(positions[i], previous);
        EXPECT_EQ(Bits(previous), expected[i]) << "query " << i;
    }
    EXPECT_EQ(Bits(ring.GetPathIntersectionData({-20.0f, 3.0f, 5.0f}, nullptr, WaypointPair())),
              "18;19;19 c1e9919a 3f93c65d 40c3668a 4313e428 41171c85 3f4dcccd beb0e68d 40c36689 c1132333 bfec39a3 3f8d9a28 3f82d850 bee0f134 40f8775b 0 right");
}

namespace {

// A jittery lap and a half forwards, then back, folded into one digest of every answer.
std::uint64_t WalkDigest(const WaypointsModule& path) {
    std::uint64_t digest = 14695981039346656037ull;
    PathIntersectionData previous;
    for (int i = 0; i < 3000; ++i) {
        const int step = i < 2000 ? i : 4000 - i;
        const float distance = path.PathLength() * static_cast<float>(step) / 1333.0f;
        const float jitter = static_cast<float>((i * 37) % 11) - 5.0f;
        const Vector3 p = path.GetPointAtDistance(distance) + Vector3(0.3f * jitter, 0.1f * jitter, -0.2f * jitter);
        previous = path.GetPathIntersectionData(p, previous);
        for (const char c : Bits(previous)) digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return digest;
}

}  // namespace

TEST(PathExactOutput, LongWalksKeepEveryBit) {
    EXPECT_EQ(WalkDigest(WavyPath(true)), 14953878425836263146ull);
    EXPECT_EQ(WalkDigest(WavyPath(false)), 17763124158360027685ull);
}
