#include "splines/mesh/RoadSegmentPiece.h"

#include <array>

#include "platform/render/GeneratedTextures.h"

using namespace platform;

namespace {

constexpr float kHalfRoad = 4.0f;
constexpr float kKerbWidth = 0.5f;
constexpr float kKerbHeight = 0.15f;
constexpr float kSlabDepth = 0.3f;
constexpr float kOuter = kHalfRoad + kKerbWidth;
constexpr Vector3 kAlong{0, 0, 1};

/// A strip running the length of the piece: starts at `corner` (near end) and spans `across`.
/// Its front is on the side of along x across, which the clockwise winding below keeps. Its u
/// runs from `u0` to `u1` across it: the road paint texture keeps one band of u for the driving
/// surface, one for the kerbs and one for the slab's concrete sides.
struct Strip {
    Vector3 corner;
    Vector3 across;
    float u0, u1;
};

constexpr float kSurfaceU = platform::GeneratedTextures::kSurfaceEnd;
constexpr float kKerbSideU = 0.8f;
constexpr float kKerbU = platform::GeneratedTextures::kKerbEnd;

constexpr std::array<Strip, 8> kStrips{{
    {{-kHalfRoad, 0, -0.5f}, {2 * kHalfRoad, 0, 0}, 0.0f, kSurfaceU},                         // driving surface
    {{-kHalfRoad, kKerbHeight, -0.5f}, {0, -kKerbHeight, 0}, kSurfaceU, kKerbSideU},          // left kerb, road side
    {{-kOuter, kKerbHeight, -0.5f}, {kKerbWidth, 0, 0}, kKerbSideU, kKerbU},                  // left kerb, top
    {{-kOuter, -kSlabDepth, -0.5f}, {0, kKerbHeight + kSlabDepth, 0}, kKerbU, 1.0f},          // left outer wall
    {{kHalfRoad, 0, -0.5f}, {0, kKerbHeight, 0}, kSurfaceU, kKerbSideU},                      // right kerb, road side
    {{kHalfRoad, kKerbHeight, -0.5f}, {kKerbWidth, 0, 0}, kKerbSideU, kKerbU},                // right kerb, top
    {{kOuter, kKerbHeight, -0.5f}, {0, -(kKerbHeight + kSlabDepth), 0}, kKerbU, 1.0f},        // right outer wall
    {{kOuter, -kSlabDepth, -0.5f}, {-2 * kOuter, 0, 0}, kKerbU, 1.0f},                        // underside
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
        const int first = static_cast<int>(vertices.size());
        const std::array<Vector3, 4> corners{strip.corner, strip.corner + kAlong, strip.corner + kAlong + strip.across,
                                             strip.corner + strip.across};
        const std::array<Vector2, 4> cornerUv{{{strip.u0, 0}, {strip.u0, 1}, {strip.u1, 1}, {strip.u1, 0}}};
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
