#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
}
class SplineFormer;

/// Swings the former's loft angle with time and rebuilds it every frame, so the lofted mesh
/// visibly twists.
class Randomizer : public platform::Behaviour {
    CURVED_COMPONENT(Randomizer, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<Randomizer>& b);

    void Start() override;
    void Update() override;

    platform::Ref<SplineFormer> splineFormer;
};
