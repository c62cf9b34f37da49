/*
 * Holds the fixed table of house ads and picks one by load number, going round the table.
 */
#include "platform/ads/HouseAdPromotion.h"

#include <array>

namespace platform {
namespace {

// Built on first use and kept until exit, so references from ForLoad stay valid until then. Each
// row fills HouseAdPromotion by position and must follow its field order.
const std::array<HouseAdPromotion, 3>& Promotions() {
    static const std::array<HouseAdPromotion, 3> promotions{{
        {"NEW CARS IN THE GARAGE", "Collect coins on every road and drive them all", "OPEN GARAGE",
         HouseAdPromotion::Picture::Car, {0.86f, 0.16f, 0.14f, 1.0f}, {1.0f, 0.76f, 0.12f, 1.0f},
         {0.12f, 0.32f, 0.72f, 1.0f}, {0.62f, 0.82f, 0.98f, 1.0f}},
        {"TWENTY CURVED ROADS", "Bends, ramps and coins from the first level to the last", "PLAY NOW",
         HouseAdPromotion::Picture::Level, {0.32f, 0.66f, 0.26f, 1.0f}, {0.18f, 0.78f, 0.36f, 1.0f},
         {0.98f, 0.52f, 0.24f, 1.0f}, {1.0f, 0.86f, 0.58f, 1.0f}},
        {"BOOST ALL THE WAY", "Charge the boost, hold the line, claim a new car at the finish", "DRIVE NOW",
         HouseAdPromotion::Picture::Car, {0.14f, 0.5f, 0.92f, 1.0f}, {1.0f, 0.36f, 0.52f, 1.0f},
         {0.2f, 0.1f, 0.42f, 1.0f}, {0.86f, 0.46f, 0.62f, 1.0f}},
    }};
    return promotions;
}

}  // namespace

const HouseAdPromotion& HouseAdPromotion::ForLoad(int serial) {
    const auto& promotions = Promotions();
    const int n = static_cast<int>(promotions.size());
    // Brings negative serials into range too: 4 gives 1, and -1 gives 2, since -1 % 3 is -1 in C++
    // until n is added.
    return promotions[static_cast<size_t>(((serial % n) + n) % n)];
}

int HouseAdPromotion::count() { return static_cast<int>(Promotions().size()); }

}  // namespace platform
