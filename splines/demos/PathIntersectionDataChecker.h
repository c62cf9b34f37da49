#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "splines/path/PathIntersectionData.h"

namespace platform {
template <class T>
class TypeBinder;
class LineRenderer;
}  // namespace platform
class SplineFormer;

namespace Curvato::Demos::Scripts {

/// A marker that shows its own projection onto the road's path: a red line to the path, debug
/// rays, guide spheres and the whole record printed beside it. While playing it follows the mouse
/// over the ground plane; it also runs while the scene is edited.
class PathIntersectionDataChecker : public platform::Behaviour {
    CURVED_COMPONENT(PathIntersectionDataChecker, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<PathIntersectionDataChecker>& b);

    platform::Vector3 ClosestPoint() const { return _data.ClosestPoint; }
    const PathIntersectionData& Data() const { return _data; }
    /// The marker's own line renderer (added when missing), set up on first use: local
    /// coordinates, red, 0.1 wide, a copy of the line material.
    platform::LineRenderer* LineRenderer();

    void Update() override;
    void OnDrawGizmos() override;
    void OnGUI() override;
    bool RunsInEditMode() const override { return true; }

    platform::Ref<::SplineFormer> _splineFormer;
    platform::MaterialPtr _lineMaterial;

private:
    /// Moves the marker to where the mouse ray meets the ground plane y = 0, if it does.
    void FollowMouse();

    PathIntersectionData _data;
    platform::Ref<platform::LineRenderer> _lineRenderer;
};

}  // namespace Curvato::Demos::Scripts
