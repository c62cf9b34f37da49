/*
 * Compares vectors and rotations within an absolute tolerance and checks them for NaN and
 * infinity. The comparisons use EXPECT macros, so a mismatch is recorded and the test runs on.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

// Component-wise closeness with the failing components named by gtest.
inline void ExpectNear(platform::Vector3 actual, platform::Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Sign matters here: a quaternion and its negation fail, though they turn alike.
inline void ExpectNear(platform::Quaternion actual, platform::Quaternion expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

// q and −q are the same rotation; compare what they do instead of their signs.
inline void ExpectSameRotation(platform::Quaternion actual, platform::Quaternion expected, float tolerance = 1e-5f) {
    // Expects unit quaternions, whose dot is the cosine of half the angle between them; fabs folds
    // −1 onto 1. The cosine is flat near 1, so a tolerance of 1e-5 still passes about half a
    // degree.
    EXPECT_NEAR(std::fabs(platform::Quaternion::Dot(actual, expected)), 1.0f, tolerance)
        << "actual (" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ") expected ("
        << expected.x << ", " << expected.y << ", " << expected.z << ", " << expected.w << ")";
}

inline bool IsFinite(platform::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool IsFinite(platform::Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
