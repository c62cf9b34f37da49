#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// What a showroom tells about the vehicle it sits on: its name and three bars, each 0 to 1,
/// measured on the test track rather than guessed.
class VehicleCard final : public platform::Component {
    CURVED_COMPONENT(VehicleCard, platform::Component)
    static void Bind(platform::TypeBinder<VehicleCard>& b);

    std::string displayName;
    float speed = 0.0f;
    float acceleration = 0.0f;
    float handling = 0.0f;
};
