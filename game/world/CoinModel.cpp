#include "game/world/CoinModel.h"

#include <cmath>

#include "platform/geometry/LowPolyMesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

namespace {
constexpr int kSides = CoinModel::kSides;
constexpr float kFaceRadius = CoinModel::kFaceRadius;
constexpr float kFaceHalfThickness = CoinModel::kFaceHalfThickness;
constexpr float kStarLift = CoinModel::kStarLift;
constexpr float kStarOuter = CoinModel::kStarOuter;
constexpr float kStarInner = CoinModel::kStarInner;

const Color kRimGold{1.0f, 0.78f, 0.12f, 1.0f};
const Color kFaceGold{0.93f, 0.68f, 0.1f, 1.0f};
const Color kStarGold{1.0f, 0.9f, 0.42f, 1.0f};

constexpr float kTwoPi = 6.28318531f;

/// A point at `radius` and `angle` round the x axis, at `x`.
Vector3 Round(float x, float radius, float angle) { return {x, radius * std::sin(angle), radius * std::cos(angle)}; }

float SideAngle(int i) { return kTwoPi * static_cast<float>(i) / kSides; }

/// One face of the coin, looking along `side` (+1 or -1) on x: the sunken disc, the lip round it
/// and the star on it.
void AddFace(LowPolyMesh& coin, float side) {
    const float lipX = side * CoinModel::kHalfThickness;
    const float faceX = side * kFaceHalfThickness;
    const Vector3 behindFace{faceX - side * 0.01f, 0, 0};
    for (int i = 0; i < kSides; ++i) {
        const float a0 = SideAngle(i), a1 = SideAngle(i + 1);
        coin.AddTriangle({faceX, 0, 0}, Round(faceX, kFaceRadius, a0), Round(faceX, kFaceRadius, a1), kFaceGold, behindFace);
        // The lip's top, then its inner wall (looking in towards the axis, so "inside" is out).
        const Vector3 inLip = Round(lipX - side * 0.01f, (kFaceRadius + CoinModel::kRadius) * 0.5f, (a0 + a1) * 0.5f);
        coin.AddQuad(Round(lipX, kFaceRadius, a0), Round(lipX, CoinModel::kRadius, a0), Round(lipX, CoinModel::kRadius, a1),
                  Round(lipX, kFaceRadius, a1), kRimGold, inLip);
        coin.AddQuad(Round(faceX, kFaceRadius, a0), Round(lipX, kFaceRadius, a0), Round(lipX, kFaceRadius, a1),
                  Round(faceX, kFaceRadius, a1), kRimGold, inLip);
    }
    // The star: a low five-pointed block standing on the face, its top a point's triangle and a
    // centre slice per point, its walls along the points' edges.
    const float starX = faceX + side * kStarLift;
    const float step = kTwoPi / 10.0f;
    for (int k = 0; k < 5; ++k) {
        const float tip = kTwoPi * static_cast<float>(k) / 5.0f;
        const Vector3 point = Round(starX, kStarOuter, tip);
        const Vector3 left = Round(starX, kStarInner, tip - step), right = Round(starX, kStarInner, tip + step);
        coin.AddTriangle(point, left, right, kStarGold, behindFace);
        coin.AddTriangle({starX, 0, 0}, left, right, kStarGold, behindFace);
        const Vector3 down{-side * kStarLift, 0, 0};
        const Vector3 inPoint = (point + left + right) * (1.0f / 3.0f) + down * 0.5f;
        coin.AddQuad(left + down, left, point, point + down, kStarGold, inPoint);
        coin.AddQuad(point + down, point, right, right + down, kStarGold, inPoint);
    }
}
}  // namespace

void CoinModel::Bind(TypeBinder<CoinModel>&) {}

void CoinModel::Awake() {
    if (auto* filter = gameObject()->GetComponent<MeshFilter>()) filter->sharedMesh = Mesh();
}

MeshPtr CoinModel::Mesh() {
    static const MeshPtr shared = [] {
        LowPolyMesh coin;
        for (int i = 0; i < kSides; ++i) {
            const float a0 = SideAngle(i), a1 = SideAngle(i + 1);
            coin.AddQuad(Round(-kHalfThickness, kRadius, a0), Round(kHalfThickness, kRadius, a0), Round(kHalfThickness, kRadius, a1),
                      Round(-kHalfThickness, kRadius, a1), kRimGold, {0, 0, 0});
        }
        AddFace(coin, 1.0f);
        AddFace(coin, -1.0f);
        return coin.Finish("Coin");
    }();
    return shared;
}
