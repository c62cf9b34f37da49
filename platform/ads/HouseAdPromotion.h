#pragma once

#include <string>

#include "platform/math/Color.h"

namespace platform {

/// What a house ad promotes: one of the game's own cars or its levels.
struct HouseAdPromotion {
    enum class Picture { Car, Level };

    std::string title;
    std::string tagline;
    std::string callToAction;
    Picture picture = Picture::Car;
    /// The car's paint, or the level's road-side colour.
    Color main;
    /// The call-to-action button and the car's stripe.
    Color accent;
    Color skyTop;
    Color skyHorizon;

    /// The house ads in rotation; `serial` counts loads, so each load shows the next one.
    static const HouseAdPromotion& ForLoad(int serial);
    static int count();
};

}  // namespace platform
