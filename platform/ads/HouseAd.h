#pragma once

#include <memory>

#include "platform/ads/HouseAdPromotion.h"
#include "platform/ads/InterstitialAd.h"

namespace platform {

class HouseAdService;

/// A loaded house ad: one promotion, shown at most once, through the service that loaded it.
class HouseAd final : public InterstitialAd, public std::enable_shared_from_this<HouseAd> {
public:
    explicit HouseAd(const HouseAdPromotion& promotion) : promotion_(promotion) {}

    bool CanShowAd() const override;
    /// Opens the card at the next frame; an ad that cannot show raises the show failure instead.
    void Show() override;
    void Destroy() override;

    const HouseAdPromotion& promotion() const { return promotion_; }
    bool destroyed() const { return destroyed_; }

private:
    friend class HouseAdService;
    void NotifyOpened();
    void NotifyImpression() { RaiseImpression(); }
    void NotifyClicked() { RaiseClicked(); }
    void NotifyClosed() { RaiseClosed(); }

    HouseAdPromotion promotion_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace platform
