#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// What a showroom tells about the vehicle it sits on: its name, the figures its car is held to
/// on the test track (top speed, the sprint to 160 and the stop from 100) and three bars, each 0
/// to 1, that rank the cars by those figures.
class VehicleCard final : public platform::Component {
    CURVED_COMPONENT(VehicleCard, platform::Component)
    static void Bind(platform::TypeBinder<VehicleCard>& b);

    std::string displayName;
    float speed = 0.0f;
    float acceleration = 0.0f;
    float handling = 0.0f;
    /// km/h on the flat, throttle down.
    float topSpeed = 0.0f;
    /// Seconds from rest to 160 km/h.
    float zeroTo160 = 0.0f;
    /// Metres from 100 km/h to a stop on the foot brake.
    float stoppingDistance = 0.0f;
};
