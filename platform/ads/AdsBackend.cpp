/*
 * Keeps the installed ads backend in a function-local static that the access and install functions
 * share.
 */
#include "platform/ads/AdsBackend.h"

#include "platform/ads/HouseAdBackend.h"

namespace platform {
namespace {

std::shared_ptr<AdsBackend>& Installed() {
    static std::shared_ptr<AdsBackend> backend;
    return backend;
}

}  // namespace

AdsBackend& Ads() {
    std::shared_ptr<AdsBackend>& backend = Installed();
    // An empty slot is filled here, so installing nullptr leads to a fresh house-ad backend with
    // default settings.
    if (!backend) backend = std::make_shared<HouseAdBackend>();
    return *backend;
}

void UseAdsBackend(std::shared_ptr<AdsBackend> backend) { Installed() = std::move(backend); }

std::string InterstitialAdUnitId() { return CURVED_AD_UNIT_ID; }

}  // namespace platform
