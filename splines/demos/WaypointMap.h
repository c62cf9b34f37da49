#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "splines/demos/KartPlace.h"

namespace platform {
template <class T>
class TypeBinder;
class LineRenderer;
class TextMesh;
class GameObject;
}  // namespace platform
class SplineFormer;

namespace Curvato::Demos::Scripts {

/// A small top-down map of the race: the path as a closed line, a dot per kart at its projection
/// onto the path (the leader's larger), laps counted at the start line, and the player's lap and
/// the standings written into a text label.
class WaypointMap : public platform::Behaviour {
    CURVED_COMPONENT(WaypointMap, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<WaypointMap>& b);

    /// A world point seen from above, in the map's own plane: (x, z, 0).
    static platform::Vector3 ProjectPoint(platform::Vector3 point) { return {point.x, point.z, 0.0f}; }

    const std::vector<KartPlace>& Places() const { return _places; }
    /// Indices into the places, leader first, as ranked at the start of the last frame.
    const std::vector<size_t>& Standings() const { return _standings; }

    void Start() override;
    void Update() override;

    platform::MaterialPtr _lineMaterial;
    platform::MaterialPtr _dotsMaterial;
    platform::Ref<::SplineFormer> _splineFormer;
    std::vector<KartPlace> _places;
    platform::Ref<platform::TextMesh> _text;
    platform::Ref<platform::GameObject> _player;

private:
    /// Ranks the places by laps, then path distance, from the leader down; among equals the one
    /// listed later ranks higher.
    void RankPlaces();
    std::string LabelText(int playerLaps) const;

    platform::Ref<platform::LineRenderer> _lineRenderer;
    std::vector<size_t> _standings;
};

}  // namespace Curvato::Demos::Scripts
