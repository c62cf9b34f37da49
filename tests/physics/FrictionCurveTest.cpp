#include <gtest/gtest.h>

#include "platform/physics/WheelFrictionCurve.h"

namespace platform {
namespace {

TEST(FrictionCurveTest, ValuesMatchTheHermitePieces) {
    // Se 0.4, Ve 1, Sa 0.8, Va 0.5. Rising piece: a = s/Se, Ve(a + a² − a³).
    // Falling piece: b = (s − Se)/(Sa − Se), Ve + (Va − Ve)(3b² − 2b³).
    const WheelFrictionCurve curve;
    struct Case {
        float slip;
        float value;
    };
    const Case cases[] = {
        {0.0f, 0.0f},
        {0.1f, 0.296875f},   // a = 0.25: 0.25 + 0.0625 − 0.015625
        {0.2f, 0.625f},      // a = 0.5: 0.5 + 0.25 − 0.125
        {0.4f, 1.0f},        // extremum
        {0.5f, 0.921875f},   // b = 0.25: 1 − 0.5(0.1875 − 0.03125)
        {0.6f, 0.75f},       // b = 0.5: 1 − 0.5(0.75 − 0.25)
        {0.8f, 0.5f},        // asymptote
        {5.0f, 0.5f},
        {-0.2f, -0.625f},    // odd in the slip
        {-0.6f, -0.75f},
    };
    for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.slip), c.value, 1e-6f) << c.slip;
}

TEST(FrictionCurveTest, StiffnessScalesAndGameCurveShape) {
    WheelFrictionCurve curve{2.0f, 1.5f, 20.0f, 5000.0f, 2.0f};
    // a = 0.5 → 1.5 × 0.625 × stiffness 2.
    EXPECT_NEAR(curve.Evaluate(1.0f), 1.875f, 1e-5f);
    // b = 0.5 → 1.5 + 4998.5 × 0.5, doubled.
    EXPECT_NEAR(curve.Evaluate(11.0f), 2.0f * (1.5f + 4998.5f * 0.5f), 1e-2f);
    curve.stiffness = 0.0f;
    EXPECT_EQ(curve.Evaluate(1.0f), 0.0f);
}

TEST(FrictionCurveTest, SlopeMatchesFiniteDifferences) {
    const WheelFrictionCurve curve{0.4f, 1.0f, 0.8f, 0.5f, 1.5f};
    EXPECT_NEAR(curve.Slope(0.0f), 1.5f * 1.0f / 0.4f, 1e-5f);
    for (const float s : {0.05f, 0.3f, 0.45f, 0.7f, 1.2f, -0.3f}) {
        const float h = 1e-3f;
        const float numeric = (curve.Evaluate(s + h) - curve.Evaluate(s - h)) / (2.0f * h);
        EXPECT_NEAR(curve.Slope(s), numeric, 2e-3f) << s;
    }
}

}  // namespace
}  // namespace platform
