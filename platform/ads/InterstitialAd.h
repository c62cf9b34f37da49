#pragma once

#include <functional>

#include "platform/ads/AdRecords.h"

namespace platform {

/// One loaded full-screen ad, as an ads SDK hands it over. The owner subscribes to its events
/// by setting the handlers; a backend raises them on the main thread. After `Destroy` the ad
/// must not be used again.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void(const AdValue&)> OnAdPaid;

protected:
    // For backends: each calls its handler when one is set.
    void RaiseOpened() { Call(OnAdFullScreenContentOpened); }
    void RaiseClosed() { Call(OnAdFullScreenContentClosed); }
    void RaiseImpression() { Call(OnAdImpressionRecorded); }
    void RaiseClicked() { Call(OnAdClicked); }
    void RaiseFailedToShow(const AdError& error) { Call(OnAdFullScreenContentFailed, error); }
    void RaisePaid(const AdValue& value) { Call(OnAdPaid, value); }

private:
    /// A copy is called, so a handler that replaces the handlers (or drops the ad) stays safe.
    template <class Handler, class... Args>
    static void Call(const Handler& handler, const Args&... args) {
        if (!handler) return;
        Handler copy = handler;
        copy(args...);
    }
};

}  // namespace platform
