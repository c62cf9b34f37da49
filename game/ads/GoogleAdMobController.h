#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdRecords.h"
#include "platform/ads/AdRequestFlag.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/EventHook.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// Keeps one interstitial ad loaded and shows it when another screen asks. Screens ask by
/// setting `adcounter` to 1; this controller checks it once per frame, shows the ad it holds
/// (or logs that none is ready), clears the flag and loads the next ad. The flag belongs to the
/// process, not to a scene, so a request survives a scene load. Everything it learns from the
/// ads backend goes to the log as plain lines.
///
/// Two rules keep it safe with any backend. A failed load is retried from a later frame, never
/// from inside the failure: the first retry on the next frame, then after twice as many frames
/// each time, up to `kMaxRetryDelayFrames`. And an ad is destroyed once, never while it is on
/// the screen: the ad that was just shown is let go by the load that follows the show and
/// destroyed when it closes; nothing is asked of an ad after its destruction.
class GoogleAdMobController : public platform::Behaviour {
    CURVED_COMPONENT(GoogleAdMobController, platform::Behaviour)
    static void Bind(platform::TypeBinder<GoogleAdMobController>& b);

    /// 1: an interstitial is wanted at the next frame; 0: nothing is wanted. The storage is the
    /// engine's process-wide ad request flag; this is the name the game uses for it.
    static inline int32_t& adcounter = platform::adRequestFlag;

    static constexpr int kMaxRetryDelayFrames = 600;

    /// Our own tuning: a request that comes sooner than this many seconds of game time after the
    /// last ad was shown is dropped, as one with no ad ready is. 0 shows every request.
    float minimumSecondsBetweenAds = 0.0f;

    /// Raised when an ad opens and when it closes (after the next load has started).
    platform::EventHook OnAdOpeningEvent;
    platform::EventHook OnAdClosedEvent;
    // Offered to scenes like the two above; this controller never raises them.
    platform::EventHook OnAdLoadedEvent;
    platform::EventHook OnAdFailedToLoadEvent;
    platform::EventHook OnAdFailedToShowEvent;
    platform::EventHook OnUserEarnedRewardEvent;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Lets go of the current ad and asks the backend for a new one.
    void RequestAndLoadInterstitialAd();
    /// Shows the current ad if the backend says it can be shown; otherwise logs "Interstitial
    /// ad is not ready yet.".
    void ShowInterstitialAd();
    /// Destroys the current ad, if there is one; an ad on the screen is destroyed when it closes.
    void DestroyInterstitialAd();
    /// Opens the privacy screen "GoogleUmpScene" at once.
    void LoadUmpScene();

    /// Whether an ad is held, ready to be asked to show.
    bool hasAd() const { return interstitialAd_ != nullptr; }
    /// Frames left before the pending retry of a failed load; 0 when none is pending.
    int retryFramesLeft() const;

private:
    platform::AdRequest CreateAdRequest() const { return {}; }
    void PrintStatus(const std::string& message) const;
    void HandleInitCompleteAction();
    void LoadNow();
    void HandleLoad(std::shared_ptr<platform::InterstitialAd> ad, std::optional<platform::AdError> error);
    void Subscribe(const std::shared_ptr<platform::InterstitialAd>& ad);
    /// Unsubscribes from the ad and destroys it through the backend.
    static void Release(const std::shared_ptr<platform::InterstitialAd>& ad);
    void HandleAdOpened();
    void HandleAdClosed(const std::shared_ptr<platform::InterstitialAd>& ad);
    void HandleAdFailedToShow(const std::shared_ptr<platform::InterstitialAd>& ad, const platform::AdError& error);

    /// Whether `minimumSecondsBetweenAds` holds this request back (and logs that it does).
    bool TooSoonAfterTheLastAd() const;
    static void ForgetTheLastShow();

    /// Game time of the last show, for every controller of the run (each level has its own);
    /// negative when none showed yet. It goes back to that when the engine ends.
    static inline double lastShownAt_ = -1.0;
    std::shared_ptr<platform::InterstitialAd> interstitialAd_;
    /// The ad asked to show, until it closes or fails to show.
    std::shared_ptr<platform::InterstitialAd> showingAd_;
    bool inLoadCompletion_ = false;
    int consecutiveFailures_ = 0;
    /// Frame at which the pending retry loads; -1 when none is pending.
    int64_t retryAtFrame_ = -1;
};
