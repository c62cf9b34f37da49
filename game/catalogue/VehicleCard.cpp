/*
 * Binds the card's name and its six inherited figures to field names, each figure with a lower and
 * an upper limit, such as 0 and 1 for the bars.
 */
#include "game/catalogue/VehicleCard.h"

#include "platform/scene/TypeBinder.h"

using namespace platform;

void VehicleCard::Bind(TypeBinder<VehicleCard>& b) {
    b.Field("displayName", &VehicleCard::displayName)
        .Field("speed", &VehicleCard::speed, 0, 1)
        .Field("acceleration", &VehicleCard::acceleration, 0, 1)
        .Field("handling", &VehicleCard::handling, 0, 1)
        .Field("topSpeed", &VehicleCard::topSpeed, 0, 1000)
        .Field("zeroTo160", &VehicleCard::zeroTo160, 0, 1000)
        .Field("stoppingDistance", &VehicleCard::stoppingDistance, 0, 10000);
}
