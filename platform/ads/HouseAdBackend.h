#pragma once

#include "platform/ads/AdsBackend.h"

namespace platform {

/// The ads backend of desktop and test builds: promotions of the game itself, served by
/// HouseAdService in the running engine. Loads succeed after `loadSeconds`; initialisation
/// completes at the next frame. With no engine running, loads fail.
class HouseAdBackend final : public AdsBackend {
public:
    static constexpr float kDefaultLoadSeconds = 1.0f;
    float loadSeconds = kDefaultLoadSeconds;

    void SetRequestConfiguration(const RequestConfiguration& configuration) override { configuration_ = configuration; }
    const RequestConfiguration& requestConfiguration() const { return configuration_; }
    void Initialize(std::function<void()> onComplete) override;
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request, LoadCompletion completion) override;

private:
    RequestConfiguration configuration_;
};

}  // namespace platform
