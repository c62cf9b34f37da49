#include "platform/math/Vector3.h"

#include <algorithm>

#include "platform/math/Mathf.h"

namespace platform {

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float s) {
    s = Mathf::Clamp01(s);
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // Without a direction on one side there is no great circle: fall back to a straight blend.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, s);
    const Vector3 fromDir = a / lengthA;
    const Vector3 toDir = b / lengthB;
    const float length = lengthA + (lengthB - lengthA) * s;
    const float cosine = std::clamp(Dot(fromDir, toDir), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    Vector3 direction;
    if (angle < 1e-4f) {
        direction = Normalize(LerpUnclamped(fromDir, toDir, s));
    } else if (angle > Mathf::PI - 1e-4f) {
        // Exactly opposite: every great circle qualifies; turn about an axis perpendicular to a.
        Vector3 axis = Cross(fromDir, Vector3::up());
        if (axis.sqrMagnitude() < 1e-6f) axis = Cross(fromDir, Vector3::right());
        axis = Normalize(axis);
        const float turn = angle * s;
        direction = fromDir * std::cos(turn) + Cross(axis, fromDir) * std::sin(turn);
    } else {
        const float sine = std::sin(angle);
        direction = (fromDir * std::sin((1.0f - s) * angle) + toDir * std::sin(s * angle)) / sine;
    }
    return direction * length;
}

}  // namespace platform
