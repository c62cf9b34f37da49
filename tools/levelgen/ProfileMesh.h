#pragma once

#include <nlohmann/json.hpp>

#include <vector>

namespace levelgen {

/// A point of a cross-section: across (x) and up (y) in the piece's frame.
struct ProfilePoint {
    float across;
    float up;
};

/// One edge of a cross-section. Its face looks to the left of the way it runs, so an edge drawn
/// left to right along the top faces up.
struct ProfileEdge {
    ProfilePoint from;
    ProfilePoint to;
    /// The band of the road texture's u (across) this face is painted with: the asphalt with its
    /// lines, the kerb's side, its top, the concrete.
    float uFrom = 0.0f;
    float uTo = 1.0f;
};

/// A one-metre piece for lofting along a spline (its length along z, from -0.5 to 0.5): one flat
/// quad for each edge of the cross-section, in the mesh-file format of content/meshes.
nlohmann::json ProfileMesh(const std::vector<ProfileEdge>& section);

/// The road's cross-section: asphalt 2·halfWidth wide at y = 0, kerbs 0.5 wide and 0.15 high on
/// both sides, and the slab's sides and bottom down to y = -0.3; each face in its texture band.
std::vector<ProfileEdge> RoadSection(float halfWidth);

/// The verge on both sides of a road of that half width (kerbs not included): a strip `width`
/// wide from each kerb's foot outwards, falling gently to the ground's level, and its outer face
/// down to the slab's bottom. Solid ground for a wheel that leaves the asphalt.
std::vector<ProfileEdge> VergeSection(float halfWidth, float width);

/// The two slopes of an embankment under a road of that half width (kerbs not included) with
/// verges `vergeWidth` wide, falling from the verges' outer bottom edges to `depth` below the road.
std::vector<ProfileEdge> EmbankmentSection(float halfWidth, float vergeWidth, float depth);

}  // namespace levelgen
