#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
}
class SplineFormer;

namespace Assets::Curvato::Demos::Scripts {

/// Lays the former's chain out as a sine wave of a given number of nodes, in world coordinates.
class ProceduralSpline : public platform::Behaviour {
    CURVED_COMPONENT(ProceduralSpline, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<ProceduralSpline>& b);

    /// Grows or trims the chain to `_nodesNumber` nodes, places them on the wave and asks for a
    /// rebuild.
    void UpdateNodes();

    void Start() override;

    int _nodesNumber = 4;
    /// Phase step between consecutive nodes, in units of pi radians.
    float _step = 0.25f;
    /// Amplitude and length scale of the wave.
    float _scale = 5.0f;
    platform::Ref<SplineFormer> _sf;
};

}  // namespace Assets::Curvato::Demos::Scripts
