#pragma once

#include <string>
#include <vector>

#include "game/world/ScenerySpread.h"
#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// Dresses the level's road with its theme's scenery when the level starts: props spread along
/// the road's spline (the object tagged "street" with a spline former), never on it, built into
/// one mesh per stretch of road (and one glowing mesh for lamp heads and windows), as children
/// of this object.
class RoadsideScenery : public platform::Behaviour {
    CURVED_COMPONENT(RoadsideScenery, platform::Behaviour)
    static void Bind(platform::TypeBinder<RoadsideScenery>& b);

    /// A theme name (see SceneryThemes.h).
    std::string Theme = "meadow";
    int Seed = 1;
    /// More (above 1) or fewer scattered props than the theme's spacing.
    float Density = 1.0f;
    /// Metres of road each built mesh covers, so stretches behind the camera are culled.
    float StretchLength = 100.0f;
    /// How much the glowing parts light themselves (0 in daylight themes would leave them plain).
    float Glow = 1.0f;
    /// The ground plane (a 10 m builtin plane; the object named "Ground" when unset): moved under
    /// the road's middle and grown to reach `GroundMargin` metres past the road's ends every way,
    /// so the fog hides its edge.
    platform::Ref<platform::GameObject> Ground;
    float GroundMargin = 700.0f;

    void Start() override;

    const std::vector<SceneryPlacement>& placements() const { return placements_; }
    int triangleCount() const { return triangles_; }

private:
    void Build(const std::vector<platform::Vector3>& centreLine, float halfWidth);
    void SpreadGround(const std::vector<platform::Vector3>& centreLine);
    void AddStretch(const std::string& name, platform::LowPolyMesh& builder, const platform::MaterialPtr& material);

    std::vector<SceneryPlacement> placements_;
    int triangles_ = 0;
};
