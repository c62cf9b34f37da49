#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
}
class SplineFormer;

namespace Curvato::Demos::Scripts {

class PathIntersectionDataChecker;

/// Keeps its object on the path a fixed path distance ahead of (or, negative, behind) the point
/// where its target projects onto the path.
class Follower : public platform::Behaviour {
    CURVED_COMPONENT(Follower, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<Follower>& b);

    void Update() override;

    platform::Ref<::SplineFormer> _splineFormer;
    platform::Ref<PathIntersectionDataChecker> _target;
    /// Path distance from the target's projection; negative places the follower behind it.
    float _shift = 0.0f;
};

}  // namespace Curvato::Demos::Scripts
