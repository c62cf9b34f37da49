/*
 * Does vector arithmetic by value: operators and static helpers return new vectors, while
 * Normalize() and the compound assignments overwrite the object they are called on. Larger
 * operations reuse the smaller ones, so lengths feed normalizing, distances and stepping, and Dot
 * feeds the projections. Normalize, Project and MoveTowards guard their divisions against a
 * missing length, but operator/ divides as given, so a zero divisor yields infinities or NaN.
 */
#pragma once

#include <cmath>
#include <limits>

#include "platform/math/Vector2.h"

namespace platform {

/// Three 32-bit floats: a point, a direction or a scale. Equality is exact.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// Unit vector, or zero when the length is at most 0.00001.
    Vector3 normalized() const { return Normalize(*this); }
    // The argument selects the static overload, so a vector too short to have a direction becomes
    // zero in place.
    void Normalize() { *this = Normalize(*this); }

    // Indexes are not range-checked: whatever is neither 0 nor 1 selects z.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3&) const = default;

    static Vector3 Normalize(Vector3 v) {
        const float length = v.magnitude();
        // The cutoff keeps tiny lengths out of the division: (0, 3, 4) has length 5 and gives (0,
        // 0.6, 0.8). A NaN length fails the comparison too and gives zero.
        return length > 0.00001f ? v / length : zero();
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order sets the sign: Cross(right, up) is forward and Cross(up, right) is back. Parallel
    // inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// The part of v along d; zero when d is zero.
    static constexpr Vector3 Project(Vector3 v, Vector3 d) {
        const float dd = Dot(d, d);
        // min() is the smallest normal float, so this also catches a d whose squared length
        // underflows.
        if (dd < std::numeric_limits<float>::min()) return zero();
        // Dividing by the squared length lets d have any length: (3, 4, 0) along (2, 0, 0) gives 2
        // * 6 / 4 = 3 on x.
        return d * Dot(v, d) / dd;
    }
    // A zero normal leaves v unchanged, because Project then returns zero.
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        const Vector3 delta = target - current;
        const float distance = delta.magnitude();
        // Returning target itself lands exactly on it without overshoot. The zero test prevents 0
        // / 0 when maxDistance is negative.
        if (distance <= maxDistance || distance == 0.0f) return target;
        return current + delta / distance * maxDistance;
    }
    /// Angle between two directions in degrees; 0 when either is zero.
    static float Angle(Vector3 from, Vector3 to);
    /// Turns a towards b on the great circle by fraction s (clamped) while the length goes linearly.
    static Vector3 Slerp(Vector3 a, Vector3 b, float s);
    // Works per component, so the result may equal neither input: (1, 5, 0) and (2, 3, 0) give (1,
    // 3, 0).
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace platform
