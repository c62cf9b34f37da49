#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

namespace platform {

/// A light the lit shaders add up. A directional light shines along its object's forward axis
/// from infinitely far; a point light fades to nothing at `range` from its object.
class Light final : public Behaviour {
    CURVED_COMPONENT(Light, Behaviour)

    enum class Type { Directional, Point };

    static void Bind(TypeBinder<Light>& b);

    Type type = Type::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
};

}  // namespace platform
