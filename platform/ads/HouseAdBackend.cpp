/*
 * Passes initialisation and loads to the running engine's HouseAdService, and answers inside the
 * call when there is none or the ad unit is empty.
 */
#include "platform/ads/HouseAdBackend.h"

#include "platform/ads/HouseAdService.h"

namespace platform {

void HouseAdBackend::Initialize(std::function<void()> onComplete) {
    if (!onComplete) return;
    if (HouseAdService* service = HouseAdService::Current()) {
        service->QueueCall(std::move(onComplete));
    } else {
        onComplete();
    }
}

void HouseAdBackend::LoadInterstitial(const std::string& adUnitId, const AdRequest&, LoadCompletion completion) {
    if (!completion) return;
    if (adUnitId.empty()) {
        completion(nullptr, AdError{"The ad unit identifier is empty."});
        return;
    }
    HouseAdService* service = HouseAdService::Current();
    if (!service) {
        completion(nullptr, AdError{"No game is running to load an ad."});
        return;
    }
    // The delay is read now, so changing loadSeconds later leaves queued loads alone.
    service->QueueLoad(loadSeconds, std::move(completion));
}

}  // namespace platform
