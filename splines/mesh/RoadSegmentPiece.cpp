#include "splines/mesh/RoadSegmentPiece.h"

#include <array>

using namespace platform;

namespace {

constexpr float kHalfRoad = 4.0f;
constexpr float kKerbWidth = 0.5f;
constexpr float kKerbHeight = 0.15f;
constexpr float kSlabDepth = 0.3f;
constexpr float kOuter = kHalfRoad + kKerbWidth;
// u runs across the piece in fractions of its full width, so every face has the same texel size.
constexpr float kUPerMetre = 1.0f / (2.0f * kOuter);
constexpr Vector3 kAlong{0, 0, 1};

/// A strip running the length of the piece: starts at `corner` (near end) and spans `across`.
/// Its front is on the side of along x across, which the clockwise winding below keeps.
struct Strip {
    Vector3 corner;
    Vector3 across;
};

constexpr std::array<Strip, 8> kStrips{{
    {{-kHalfRoad, 0, -0.5f}, {2 * kHalfRoad, 0, 0}},             // driving surface
    {{-kHalfRoad, kKerbHeight, -0.5f}, {0, -kKerbHeight, 0}},    // left kerb, road side
    {{-kOuter, kKerbHeight, -0.5f}, {kKerbWidth, 0, 0}},         // left kerb, top
    {{-kOuter, -kSlabDepth, -0.5f}, {0, kKerbHeight + kSlabDepth, 0}},  // left outer wall
    {{kHalfRoad, 0, -0.5f}, {0, kKerbHeight, 0}},                // right kerb, road side
    {{kHalfRoad, kKerbHeight, -0.5f}, {kKerbWidth, 0, 0}},       // right kerb, top
    {{kOuter, kKerbHeight, -0.5f}, {0, -(kKerbHeight + kSlabDepth), 0}},  // right outer wall
    {{kOuter, -kSlabDepth, -0.5f}, {-2 * kOuter, 0, 0}},         // underside
}};

}  // namespace

MeshPtr BuildRoadSegmentPiece() {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (const Strip& strip : kStrips) {
        const Vector3 normal = Vector3::Cross(kAlong, strip.across).normalized();
        const Vector3 tangent = strip.across.normalized();
        // w makes normal x tangent x w point where v grows (along the piece).
        const float w = Vector3::Dot(Vector3::Cross(normal, tangent), kAlong) > 0.0f ? 1.0f : -1.0f;
        const float width = strip.across.magnitude() * kUPerMetre;
        const int first = static_cast<int>(vertices.size());
        const std::array<Vector3, 4> corners{strip.corner, strip.corner + kAlong, strip.corner + kAlong + strip.across,
                                             strip.corner + strip.across};
        const std::array<Vector2, 4> cornerUv{{{0, 0}, {0, 1}, {width, 1}, {width, 0}}};
        for (int i = 0; i < 4; ++i) {
            vertices.push_back(corners[i]);
            normals.push_back(normal);
            tangents.push_back({tangent.x, tangent.y, tangent.z, w});
            uv.push_back(cornerUv[i]);
        }
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    auto piece = std::make_shared<Mesh>("road_segment");
    piece->SetVertices(std::move(vertices));
    piece->SetNormals(std::move(normals));
    piece->SetTangents(std::move(tangents));
    piece->SetUV(std::move(uv));
    piece->SetTriangles(std::move(triangles));
    piece->RecalculateBounds();
    return piece;
}
