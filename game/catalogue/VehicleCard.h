#pragma once

#include <string>

#include "game/catalogue/VehicleCatalogue.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// What a showroom tells about the vehicle it sits on: its name, the figures its car is held to
/// on the test track (top speed, the sprint to 160 and the stop from 100) and three bars, each 0
/// to 1, that rank the cars by those figures.
class VehicleCard final : public platform::Component, public CardFigures {
    CURVED_COMPONENT(VehicleCard, platform::Component)
    static void Bind(platform::TypeBinder<VehicleCard>& b);

    std::string displayName;
};
