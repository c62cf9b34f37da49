#pragma once

#include <unordered_map>
#include <vector>

#include "game/world/SceneryThemes.h"
#include "platform/math/Vector3.h"

/// The road's centre line seen from above, for asking how far a point on the ground is from it.
class RoadFootprint {
public:
    /// `centreLine`: points along the road at most a few metres apart.
    explicit RoadFootprint(std::vector<platform::Vector3> centreLine);
    /// Distance in the ground plane (x, z) from `point` to the nearest piece of the centre line.
    float DistanceFrom(platform::Vector3 point) const;
    const std::vector<platform::Vector3>& centreLine() const { return line_; }

private:
    std::vector<platform::Vector3> line_;
    // Segment indices by grid cell, so a query looks at the segments near it only.
    std::unordered_map<long long, std::vector<int>> cells_;
};

struct SpreadSettings {
    unsigned seed = 1;
    /// Half the road's full width, kerbs included.
    float roadHalfWidth = 4.5f;
    /// Free ground kept between the kerb and any prop.
    float clearance = 1.5f;
    /// Height of the ground the props stand on.
    float groundY = 0.0f;
    /// More or fewer scattered props than the theme's spacing gives (1 = as the theme says).
    float density = 1.0f;
};

struct SceneryPlacement {
    PropKind kind;
    platform::Vector3 base;
    float yawDegrees;
    float scale;
    /// How far along the road (metres) the prop stands, for cutting the scenery into stretches.
    float along;
};

/// Places a theme's props along the road with a seeded generator: the same road, theme and seed
/// always give the same scenery. No prop's ground radius comes within the road's half width plus
/// the clearance of the centre line.
std::vector<SceneryPlacement> SpreadScenery(const RoadFootprint& road, const SceneryTheme& theme,
                                            const SpreadSettings& settings);
