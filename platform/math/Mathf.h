#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

/// Scalar helpers with the engine's conventions: degrees for angles, 32-bit floats.
namespace Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

inline float Clamp(float value, float lo, float hi) { return value < lo ? lo : (value > hi ? hi : value); }
inline int Clamp(int value, int lo, int hi) { return value < lo ? lo : (value > hi ? hi : value); }
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }
inline float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

/// t wrapped into [0, length]: t − length·floor(t / length), clamped against rounding.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

/// Shortest signed difference from `current` to `target`, in (−180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

/// Moves `current` towards `target` by at most `maxDelta`, never past it.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

/// Critically damped spring towards `target`; `velocity` is the caller's state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

/// SmoothDamp on angles in degrees: the target is first moved to its nearest equivalent.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = Infinity);

}  // namespace Mathf
}  // namespace platform
