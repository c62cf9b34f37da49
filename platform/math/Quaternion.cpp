/*
 * Builds rotations from angles, axes and directions, converts them back to Euler angles, and
 * blends or compares them. Products apply the right-hand factor first, and Euler and eulerAngles
 * share the order z, x, y, so changing one means changing the other. A quaternion and its negation
 * are the same rotation, which is why the blending and measuring methods look at the sign or size
 * of the dot product. Degenerate input such as a zero axis or direction falls back to the
 * identity.
 */
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

// Wraps into [0, 360), so -90 becomes 270. Adding 360 to a tiny negative value can round to
// exactly 360, which the last line turns into 0.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

/// Quaternion of the orthonormal basis whose columns are x, y, z.
Quaternion FromBasis(Vector3 x, Vector3 y, Vector3 z) {
    const float m00 = x.x, m01 = y.x, m02 = z.x;
    const float m10 = x.y, m11 = y.y, m12 = z.y;
    const float m20 = x.z, m21 = y.z, m22 = z.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch solves first for a component that is well away from zero, because s is four
    // times that component and divides the others. With no rotation the trace is 3, s is 4 and w
    // is 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

}  // namespace

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    // Too short to carry a direction; dividing would magnify noise or produce NaN.
    if (length < 1e-12f) return identity();
    return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix entries of R = Ry·Rx·Rz.
    const float m02 = 2.0f * (x * z + w * y);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    const float m12 = 2.0f * (y * z - w * x);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    const float m00 = 1.0f - 2.0f * (y * y + z * z);
    const float m20 = 2.0f * (x * z - w * y);
    // Rounding can push the sine of the pitch slightly outside [-1, 1].
    const float sinX = std::clamp(-m12, -1.0f, 1.0f);
    // atan2 rather than asin: asin loses about 0.03 degrees of pitch near straight up or down.
    const float ex = std::atan2(sinX, std::hypot(m02, m22));
    float ey, ez;
    if (std::fabs(sinX) > 0.99999f) {
        // Looking straight up or down: yaw and roll share one axis; put it all in yaw.
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    } else {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Vector3::Normalize(axis);
    if (unit == Vector3::zero()) return identity();
    // Quaternions store the half angle: 90 degrees about y gives about (0, 0.707, 0, 0.707).
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, Vector3::up()) * AngleAxis(xDegrees, Vector3::right()) *
           AngleAxis(zDegrees, Vector3::forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 zAxis = Vector3::Normalize(forward);
    if (zAxis == Vector3::zero()) return identity();
    const Vector3 xAxis = Vector3::Normalize(Vector3::Cross(up, zAxis));
    // No sideways axis exists when up is parallel to forward, so the roll is left to the shortest
    // turn.
    if (xAxis == Vector3::zero()) return FromToRotation(Vector3::forward(), zAxis);
    // Recomputed rather than taken from up, which need not be perpendicular to forward. The cross
    // product of two perpendicular unit vectors already has length 1.
    const Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
    return FromBasis(xAxis, yAxis, zAxis);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Vector3::Normalize(from);
    const Vector3 b = Vector3::Normalize(to);
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float cosine = Vector3::Dot(a, b);
    // For opposite directions both the cross product and 1 + cosine vanish, so a half turn about a
    // perpendicular axis is used. The second choice covers directions along x, where the first
    // cross product is zero.
    if (cosine < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 axis = Vector3::Cross(a, b);
    // Cross product and 1 + cosine are the half-angle quaternion times a common factor, so
    // normalising gives the rotation without trigonometry. From x to y this is (0, 0, 1, 1) before
    // scaling.
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // Flipping b when the dot product is negative keeps its rotation but takes the shorter way
    // round.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const Quaternion blended{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t,
                             a.z + (b.z * sign - a.z) * t, a.w + (b.w * sign - a.w) * t};
    return blended.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float cosine = Dot(a, b);
    Quaternion target = b;
    if (cosine < 0.0f) {
        cosine = -cosine;
        target = {-b.x, -b.y, -b.z, -b.w};
    }
    // For nearly equal rotations the sine below approaches zero and the division loses precision;
    // over so small an arc the linear blend is almost identical.
    if (cosine > 0.9995f) return Lerp(a, target, t);
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    const float wa = std::sin((1.0f - t) * angle) / sine;
    const float wb = std::sin(t * angle) / sine;
    return Quaternion{a.x * wa + target.x * wb, a.y * wa + target.y * wb, a.z * wa + target.z * wb,
                      a.w * wa + target.w * wb}
        .normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The dot product is the cosine of half the angle: 0.707 means 45 degrees, doubled to 90. The
    // minimum keeps rounding from taking acos out of its domain.
    const float cosine = std::min(std::fabs(Dot(a, b)), 1.0f);
    return cosine > 0.999999f ? 0.0f : std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Angle reports 0 for rotations closer than about 0.16 degrees, so this both avoids dividing
    // by zero and finishes the turn exactly on the goal.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; the cap at 1 prevents overshoot.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace platform
