/*
 * Binds a light's settings to named fields, some with limits, and lists the type names in the
 * enumerators' order, Directional then Point.
 */
#include "platform/render/Light.h"

#include "platform/scene/TypeBinder.h"

namespace platform {

template <>
struct EnumNames<Light::Type> {
    static constexpr std::array names{"Directional", "Point"};
};

void Light::Bind(TypeBinder<Light>& b) {
    b.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity, 0, 100)
        .Field("range", &Light::range, 0, 100000.0);
}

}  // namespace platform
