#pragma once

#include <limits>

#include "platform/math/Vector3.h"

/// The foot of the perpendicular from a point onto a path segment, as an offset from the segment's
/// start: `toPoint` is the point minus the start, `segment` the end minus the start. False when the
/// foot falls outside the segment (before its start or past its end); `foot` is then unspecified.
/// A segment whose squared length is below the smallest float projects everything onto its start.
inline bool SegmentFoot(platform::Vector3 toPoint, platform::Vector3 segment, platform::Vector3& foot) {
    using Limits = std::numeric_limits<float>;
    const float segmentSqr = platform::Vector3::Dot(segment, segment);
    const float along = platform::Vector3::Dot(toPoint, segment);
    // A point behind the start is turned away before the three divisions. Every term of
    // segment · foot then has the sign of `along`, so the full test below would turn it away too,
    // provided none of the products rounds to zero or overflows into a NaN: `along` at least 1e-18
    // and finite, the squared length a normal float.
    if (along < -1e-18f && along >= -Limits::max() && segmentSqr >= Limits::min() && segmentSqr <= Limits::max()) {
        return false;
    }
    foot = segmentSqr < Limits::denorm_min() ? platform::Vector3::zero() : segment * along / segmentSqr;
    return !(foot.sqrMagnitude() > segmentSqr || platform::Vector3::Dot(segment, foot) < 0.0f);
}
