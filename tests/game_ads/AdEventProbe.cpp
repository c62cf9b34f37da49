/*
 * Registers the probe's Opened and Closed methods under their own names.
 */
#include "platform/scene/TypeBinder.h"
#include "tests/game_ads/AdsControllerFixture.h"

void AdEventProbe::Bind(platform::TypeBinder<AdEventProbe>& b) {
    b.Method("Opened", &AdEventProbe::Opened).Method("Closed", &AdEventProbe::Closed);
}
