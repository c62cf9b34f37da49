#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// A demo car body: drives forward at 10 units per second and turns, once per physics step,
/// by the steering wheel's value in degrees.
class CarExample : public platform::Behaviour {
    CURVED_COMPONENT(CarExample, platform::Behaviour)
    static void Bind(platform::TypeBinder<CarExample>& b);

    void Start() override;
    void FixedUpdate() override;

    /// Heading in degrees about the world's up axis.
    float heading() const { return rotate; }

private:
    float rotate = 0.0f;
};
