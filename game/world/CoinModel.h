#pragma once

#include "platform/geometry/Mesh.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// Gives its object's MeshFilter the coin: a gold disc standing in the yz plane (its faces look
/// along ±x), a raised lip round each face and a star struck in the middle. One mesh is shared
/// by every coin, so a level of coins costs no more memory than one.
class CoinModel : public platform::Behaviour {
    CURVED_COMPONENT(CoinModel, platform::Behaviour)
    static void Bind(platform::TypeBinder<CoinModel>& b);

    void Awake() override;

    /// Its size, metres: the rim (a polygon of `kSides`), half the thickness over the lips, the
    /// face inside the lips, and the star (its points' and notches' radii, its height on the face).
    static constexpr int kSides = 20;
    static constexpr float kRadius = 0.65f;
    static constexpr float kHalfThickness = 0.11f;
    static constexpr float kFaceRadius = 0.52f;
    static constexpr float kFaceHalfThickness = 0.08f;
    static constexpr float kStarOuter = 0.34f;
    static constexpr float kStarInner = 0.14f;
    static constexpr float kStarLift = 0.015f;

    /// The shared coin mesh, built on first use.
    static platform::MeshPtr Mesh();
};
