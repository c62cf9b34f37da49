#include "platform/scene/TypeBinder.h"
#include "tests/game_ads/AdsControllerFixture.h"

CURVED_REGISTER_COMPONENT(AdEventProbe)

void AdEventProbe::Bind(platform::TypeBinder<AdEventProbe>& b) {
    b.Method("Opened", &AdEventProbe::Opened).Method("Closed", &AdEventProbe::Closed);
}
