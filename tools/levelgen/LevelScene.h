#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "tools/levelgen/LevelPlan.h"

namespace levelgen {

/// Files under content/ that levels place besides the level kit.
namespace paths {
inline constexpr const char* kRoadPiece = "meshes/road_segment.json";
inline constexpr const char* kNarrowRoadPiece = "meshes/road_segment_narrow.json";
inline constexpr const char* kVergePiece = "meshes/verge_segment.json";
inline constexpr const char* kNarrowVergePiece = "meshes/verge_segment_narrow.json";
inline constexpr const char* kEmbankmentPiece = "meshes/embankment_segment.json";
inline constexpr const char* kNarrowEmbankmentPiece = "meshes/embankment_segment_narrow.json";
inline constexpr const char* kSlidingBlock = "templates/hazards/sliding_block.json";
inline constexpr const char* kSwingingHammer = "templates/hazards/swinging_hammer.json";
inline constexpr const char* kRollingBall = "templates/hazards/rolling_ball.json";
}  // namespace paths

/// Width of the solid verge beside each kerb: a car that puts two wheels off the asphalt runs on
/// it, slower, and can steer back.
inline constexpr float kVergeWidth = 3.0f;
/// The tag of the verge's pieces, which the cars' surface list and the level's road reading know.
inline constexpr const char* kVergeTag = "verge";
/// How far below the road the embankment's slopes reach.
inline constexpr float kEmbankmentDepth = 10.0f;
/// Height of a coin's centre above the road.
inline constexpr float kCoinHeight = 1.0f;
/// Spacing of the spline's nodes along x.
inline constexpr float kNodeSpacing = 12.0f;

/// The level's scene file: the level kit with its overrides, the level marker (levels 1 to 12),
/// the start, the road (its spline nodes and, per run of road, lofting groups for the road and its verges), hazards, coins,
/// water under the gaps and trees along the road.
nlohmann::json LevelScene(const LevelPlan& plan);

/// The templates of the moving hazards, by path under content/.
std::vector<std::pair<std::string, nlohmann::json>> HazardTemplates();

/// Mesh pieces the levels loft besides the kit's road piece, by path under content/.
std::vector<std::pair<std::string, nlohmann::json>> RoadPieceMeshes();

}  // namespace levelgen
