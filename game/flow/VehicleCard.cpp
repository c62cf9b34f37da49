/*
 * Registers a vehicle's name and figures as scene fields; the numbers come from the scene data,
 * and nothing is computed here.
 */
#include "game/flow/VehicleCard.h"

#include "platform/scene/TypeBinder.h"

using namespace platform;

void VehicleCard::Bind(TypeBinder<VehicleCard>& b) {
    b.Field("displayName", &VehicleCard::displayName)
        .Field("speed", &VehicleCard::speed)
        .Field("acceleration", &VehicleCard::acceleration)
        .Field("handling", &VehicleCard::handling)
        .Field("topSpeed", &VehicleCard::topSpeed)
        .Field("zeroTo160", &VehicleCard::zeroTo160)
        .Field("stoppingDistance", &VehicleCard::stoppingDistance);
}
