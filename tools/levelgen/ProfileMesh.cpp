#include "tools/levelgen/ProfileMesh.h"

#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {
constexpr float kKerb = 0.5f;
constexpr float kKerbHeight = 0.15f;
constexpr float kSlabBottom = -0.3f;
// Embankment slopes run 0.8 m out for every metre down.
constexpr float kSlopeOut = 0.8f;
}  // namespace

nlohmann::json ProfileMesh(const std::vector<ProfileEdge>& section) {
    nlohmann::json vertices = nlohmann::json::array(), normals = nlohmann::json::array(),
                   tangents = nlohmann::json::array(), uv = nlohmann::json::array(),
                   triangles = nlohmann::json::array();
    // Texture u runs over the section's full width, as the road piece's does.
    float left = 0.0f, right = 0.0f;
    for (const ProfileEdge& edge : section) {
        left = std::min({left, edge.from.across, edge.to.across});
        right = std::max({right, edge.from.across, edge.to.across});
    }
    const float width = right - left;
    for (const ProfileEdge& edge : section) {
        const ProfilePoint p = edge.from, q = edge.to;
        const float dx = q.across - p.across, dy = q.up - p.up;
        const float length = std::hypot(dx, dy);
        const int base = static_cast<int>(vertices.size());
        for (auto [point, z] : {std::pair{p, -0.5f}, std::pair{p, 0.5f}, std::pair{q, 0.5f}, std::pair{q, -0.5f}}) {
            vertices.push_back({point.across, point.up, z});
            normals.push_back({-dy / length, dx / length, 0.0f});
            tangents.push_back({dx / length, dy / length, 0.0f, -1.0f});
        }
        const float u = length / width;
        uv.push_back({0.0f, 0.0f});
        uv.push_back({0.0f, 1.0f});
        uv.push_back({u, 1.0f});
        uv.push_back({u, 0.0f});
        for (int k : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + k);
    }
    return {{"vertices", vertices}, {"normals", normals}, {"tangents", tangents}, {"uv", uv}, {"triangles", triangles}};
}

std::vector<ProfileEdge> RoadSection(float halfWidth) {
    const float w = halfWidth, k = halfWidth + kKerb;
    // The asphalt first, then each kerb from the inside out, then the underside.
    return {{{-w, 0.0f}, {w, 0.0f}},
            {{-w, kKerbHeight}, {-w, 0.0f}},
            {{-k, kKerbHeight}, {-w, kKerbHeight}},
            {{-k, kSlabBottom}, {-k, kKerbHeight}},
            {{w, 0.0f}, {w, kKerbHeight}},
            {{w, kKerbHeight}, {k, kKerbHeight}},
            {{k, kKerbHeight}, {k, kSlabBottom}},
            {{k, kSlabBottom}, {-k, kSlabBottom}}};
}

std::vector<ProfileEdge> EmbankmentSection(float halfWidth, float depth) {
    const float k = halfWidth + kKerb, out = k + kSlopeOut * depth;
    return {{{-out, -depth}, {-k, kSlabBottom}}, {{k, kSlabBottom}, {out, -depth}}};
}

}  // namespace levelgen
