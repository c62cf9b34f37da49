#pragma once

#include <string>

#include "game/editor/RoadLine.h"
#include "platform/math/Vector3.h"

/// What can be told about a drawn road before anything drives it: a road too short to race, or
/// a bend so tight that the road's inner edge folds over itself (its centre-line radius below
/// the road's half width plus room for a car to turn). The autopilot's drive proves the rest.
namespace TrackCheck {

/// Bends tighter than this, metres of radius along the centre line, are refused.
inline constexpr float kMinimumRadius = 12.0f;
/// The level check's own shortest race.
inline constexpr float kMinimumLength = 60.0f;

struct Finding {
    std::string reason;  // empty: nothing found
    platform::Vector3 spot;
    float along = 0.0f;
};

Finding Examine(const RoadLine& line);
/// Radius of the circle through three points on the ground plane (a huge number when in line).
float RadiusThrough(platform::Vector3 a, platform::Vector3 b, platform::Vector3 c);

}  // namespace TrackCheck
