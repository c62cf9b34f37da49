#include "game/world/CoinModel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

/// Area of the coin's rim polygon, a regular polygon of `CoinModel::kSides` corners at `radius`.
float PolygonArea(float radius) {
    const float n = static_cast<float>(CoinModel::kSides);
    return 0.5f * n * radius * radius * std::sin(6.28318531f / n);
}

// The signed volume the triangles enclose (divergence theorem) equals the solid's volume only if
// the surface is closed and every face looks outwards; a missing, doubled or flipped face, or a
// wrong dimension, moves it.
TEST(CoinModel, EnclosesTheDiscItsLipsAndItsStarsFacingOutwards) {
    const MeshPtr coin = CoinModel::Mesh();
    const auto& v = coin->vertices();
    const auto& t = coin->triangles();
    double signedVolume = 0.0;
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        signedVolume += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0;
        EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), coin->normals()[t[i]]), 0.0f) << "triangle " << i / 3;
    }
    const float lipHeight = CoinModel::kHalfThickness - CoinModel::kFaceHalfThickness;
    const float starArea = 5.0f * CoinModel::kStarOuter * CoinModel::kStarInner * std::sin(6.28318531f / 10.0f);
    const float expected = PolygonArea(CoinModel::kRadius) * 2.0f * CoinModel::kFaceHalfThickness +
                           (PolygonArea(CoinModel::kRadius) - PolygonArea(CoinModel::kFaceRadius)) * 2.0f * lipHeight +
                           starArea * 2.0f * CoinModel::kStarLift +
                           // the face runs on under each star, hidden: its term is x · area / 3 a side
                           2.0f * CoinModel::kFaceHalfThickness * starArea / 3.0f;
    EXPECT_NEAR(signedVolume, expected, expected * 1e-4);
}

TEST(CoinModel, StandsInTheYzPlaneWithBothFacesAlike) {
    const MeshPtr coin = CoinModel::Mesh();
    const Bounds bounds = coin->bounds();
    EXPECT_NEAR(bounds.extents.x, CoinModel::kHalfThickness, 1e-5f);
    EXPECT_NEAR(bounds.extents.y, CoinModel::kRadius, 1e-5f);
    EXPECT_NEAR(bounds.extents.z, CoinModel::kRadius, 0.01f);  // a polygon's corners, not a circle
    EXPECT_NEAR(bounds.center.magnitude(), 0.0f, 1e-5f);
    // The face at +x and the face at -x: as much area seen from each side.
    double towardsPlus = 0.0, towardsMinus = 0.0;
    const auto& v = coin->vertices();
    const auto& t = coin->triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 area = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]) * 0.5f;
        (area.x > 0 ? towardsPlus : towardsMinus) += std::fabs(area.x);
    }
    EXPECT_NEAR(towardsPlus, towardsMinus, 1e-4);
    const float starArea = 5.0f * CoinModel::kStarOuter * CoinModel::kStarInner * std::sin(6.28318531f / 10.0f);
    EXPECT_NEAR(towardsPlus, PolygonArea(CoinModel::kRadius) + starArea, 1e-3);  // the star stands on the face
}

}  // namespace
