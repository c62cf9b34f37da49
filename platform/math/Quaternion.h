#pragma once

#include "platform/math/Vector3.h"

namespace platform {

/// A rotation as a unit quaternion (x, y, z, w). Angles are in degrees.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    /// Hamilton product: rotating by the result is rotating by q first, then by this.
    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    /// v turned by this rotation (q·(v, 0)·q⁻¹).
    constexpr Vector3 operator*(Vector3 v) const {
        // t = 2·(q.xyz × v); v' = v + w·t + q.xyz × t
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    constexpr bool operator==(const Quaternion&) const = default;

    /// Euler angles in degrees, each in [0, 360); applied about z, then x, then y.
    Vector3 eulerAngles() const;
    Quaternion normalized() const;

    static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Rotation of `degrees` about the normalised `axis`; identity for a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Rotation about z by euler.z, then x by euler.x, then y by euler.y.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    /// Turns +z onto normalise(forward) and +y towards up. A zero forward gives the identity; an
    /// up parallel to forward gives the shortest turn from +z onto forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// Normalised linear blend along the shorter arc, t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    /// Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
};

}  // namespace platform
