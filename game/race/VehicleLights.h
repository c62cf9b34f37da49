#pragma once

#include "game/race/VehicleControlRecords.h"

/// The brake and reverse lights, faded half a unit a step toward on (8) or off: the brake lights
/// while braking, reversing or standing, the reverse lights while rolling in reverse. A light is
/// enabled exactly while it gives any light.
void UpdateVehicleLights(const CarLights& lights, bool brake, float accel, float speed, int gear);
