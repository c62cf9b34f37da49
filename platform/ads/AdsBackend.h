#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdRecords.h"
#include "platform/ads/InterstitialAd.h"

namespace platform {

/// The ads SDK as the game uses it. Every callback and ad event arrives on the main thread,
/// either inside the call that caused it or during a later frame.
class AdsBackend {
public:
    /// Receives the loaded ad or the error; either may be absent.
    using LoadCompletion = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;

    virtual ~AdsBackend() = default;

    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request, LoadCompletion completion) = 0;
};

/// The process's ads backend: the house-ad backend unless one was installed.
AdsBackend& Ads();
/// Installs `backend` for the whole process; nullptr goes back to the house-ad backend.
void UseAdsBackend(std::shared_ptr<AdsBackend> backend);

/// The interstitial ad unit of this build (the build setting CURVED_AD_UNIT_ID).
std::string InterstitialAdUnitId();

}  // namespace platform
