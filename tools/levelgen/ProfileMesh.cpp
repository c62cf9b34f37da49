/*
 * Turns road cross-sections into flat-shaded JSON meshes one metre long. The section builders list
 * directed edges for the slab, the verges and the slopes, and ProfileMesh extrudes whichever list
 * it is given. The builders share the kerb width and the slab's bottom height, so pieces made with
 * the same half width and verge width meet at their borders.
 */
#include "tools/levelgen/ProfileMesh.h"

#include <cmath>

namespace levelgen {

namespace {
constexpr float kKerb = 0.5f;
constexpr float kKerbHeight = 0.15f;
constexpr float kSlabBottom = -0.3f;
// The verge's outer edge lies at the level of the ground plane around the road.
constexpr float kVergeDrop = -0.12f;
// Embankment slopes run 0.8 m out for every metre down.
constexpr float kSlopeOut = 0.8f;
// Bands of the road texture across its width.
constexpr float kAsphaltEnd = 0.75f, kKerbSideEnd = 0.8f, kKerbTopEnd = 0.9f;
}  // namespace

nlohmann::json ProfileMesh(const std::vector<ProfileEdge>& section) {
    nlohmann::json vertices = nlohmann::json::array(), normals = nlohmann::json::array(),
                   tangents = nlohmann::json::array(), uv = nlohmann::json::array(),
                   triangles = nlohmann::json::array();
    for (const ProfileEdge& edge : section) {
        const ProfilePoint p = edge.from, q = edge.to;
        const float dx = q.across - p.across, dy = q.up - p.up;
        // The two ends of an edge must differ, because the normal and the tangent are divided by
        // this length.
        const float length = std::hypot(dx, dy);
        // Taken before the four corners are added, so the second edge starts at 4 and its
        // triangles are 4, 5, 6 and 4, 6, 7. Edges share no vertices, which keeps a hard crease
        // between faces.
        const int base = static_cast<int>(vertices.size());
        for (auto [point, z] : {std::pair{p, -0.5f}, std::pair{p, 0.5f}, std::pair{q, 0.5f}, std::pair{q, -0.5f}}) {
            vertices.push_back({point.across, point.up, z});
            // The edge's direction turned a quarter to the left: an edge running towards +x gets
            // (0, 1, 0). The triangles' winding below agrees with it.
            normals.push_back({-dy / length, dx / length, 0.0f});
            tangents.push_back({dx / length, dy / length, 0.0f, -1.0f});
        }
        uv.push_back({edge.uFrom, 0.0f});
        uv.push_back({edge.uFrom, 1.0f});
        uv.push_back({edge.uTo, 1.0f});
        uv.push_back({edge.uTo, 0.0f});
        for (int k : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + k);
    }
    return {{"vertices", vertices}, {"normals", normals}, {"tangents", tangents}, {"uv", uv}, {"triangles", triangles}};
}

std::vector<ProfileEdge> RoadSection(float halfWidth) {
    const float w = halfWidth, k = halfWidth + kKerb;
    // The asphalt first, then each kerb from the inside out, then the underside.
    return {{{-w, 0.0f}, {w, 0.0f}, 0.0f, kAsphaltEnd},
            {{-w, kKerbHeight}, {-w, 0.0f}, kAsphaltEnd, kKerbSideEnd},
            {{-k, kKerbHeight}, {-w, kKerbHeight}, kKerbSideEnd, kKerbTopEnd},
            {{-k, kSlabBottom}, {-k, kKerbHeight}, kKerbTopEnd, 1.0f},
            {{w, 0.0f}, {w, kKerbHeight}, kAsphaltEnd, kKerbSideEnd},
            {{w, kKerbHeight}, {k, kKerbHeight}, kKerbSideEnd, kKerbTopEnd},
            {{k, kKerbHeight}, {k, kSlabBottom}, kKerbTopEnd, 1.0f},
            {{k, kSlabBottom}, {-k, kSlabBottom}, kKerbTopEnd, 1.0f}};
}

std::vector<ProfileEdge> VergeSection(float halfWidth, float width) {
    const float k = halfWidth + kKerb, out = k + width;
    return {{{-out, kVergeDrop}, {-k, 0.0f}},
            {{-out, kSlabBottom}, {-out, kVergeDrop}},
            {{k, 0.0f}, {out, kVergeDrop}},
            {{out, kVergeDrop}, {out, kSlabBottom}}};
}

std::vector<ProfileEdge> EmbankmentSection(float halfWidth, float vergeWidth, float depth) {
    // With halfWidth 4, vergeWidth 3 and depth 10, edge is 7.5 and out is 15.5. The slope meets
    // the verge's outer face only if VergeSection was given the same width.
    const float edge = halfWidth + kKerb + vergeWidth, out = edge + kSlopeOut * depth;
    return {{{-out, -depth}, {-edge, kSlabBottom}}, {{edge, kSlabBottom}, {out, -depth}}};
}

}  // namespace levelgen
