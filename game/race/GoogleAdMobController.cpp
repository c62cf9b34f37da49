/*
 * Holds the process-wide ad request flag, which starts with nothing wanted.
 */
#include "game/race/GoogleAdMobController.h"

int32_t GoogleAdMobController::adcounter = 0;
