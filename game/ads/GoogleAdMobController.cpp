/*
 * Keeps an interstitial ad loaded ahead and shows it when `adcounter` is 1. Load results arrive in
 * `HandleLoad`, and the ad's own events reach the controller through the handlers set by
 * `Subscribe`. `interstitialAd_` is the ad held for showing and `showingAd_` the one on the
 * screen; they can be the same ad, and code that lets go of the held one must not destroy it while
 * it is showing. Failed loads set `retryAtFrame_`, which `Update` watches. Callbacks hold a `Ref`
 * to the controller and check it, since they may run after its scene has ended.
 */
#include "game/ads/GoogleAdMobController.h"

#include <algorithm>

#include "game/ads/AdConsentScreen.h"
#include "platform/ads/AdsBackend.h"
#include "platform/engine/RunValues.h"
#include "platform/engine/Time.h"
#include "platform/loading/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void GoogleAdMobController::Bind(TypeBinder<GoogleAdMobController>& b) {
    b.Field("OnAdOpeningEvent", &GoogleAdMobController::OnAdOpeningEvent)
        .Field("OnAdClosedEvent", &GoogleAdMobController::OnAdClosedEvent)
        .Field("OnAdLoadedEvent", &GoogleAdMobController::OnAdLoadedEvent)
        .Field("OnAdFailedToLoadEvent", &GoogleAdMobController::OnAdFailedToLoadEvent)
        .Field("OnAdFailedToShowEvent", &GoogleAdMobController::OnAdFailedToShowEvent)
        .Field("OnUserEarnedRewardEvent", &GoogleAdMobController::OnUserEarnedRewardEvent)
        .Field("minimumSecondsBetweenAds", &GoogleAdMobController::minimumSecondsBetweenAds, 0, 86400)
        .Method("RequestAndLoadInterstitialAd", &GoogleAdMobController::RequestAndLoadInterstitialAd)
        .Method("ShowInterstitialAd", &GoogleAdMobController::ShowInterstitialAd)
        .Method("DestroyInterstitialAd", &GoogleAdMobController::DestroyInterstitialAd)
        .Method("LoadUmpScene", &GoogleAdMobController::LoadUmpScene);
}

// The time is static, so the spacing between ads holds from one controller to the next; a negative
// value means no ad has been shown yet.
void GoogleAdMobController::ForgetTheLastShow() { lastShownAt_ = -1.0; }

void GoogleAdMobController::Start() {
    adcounter = 0;  // a request raised before this controller existed is dropped
    ResetWhenEngineEnds(&ForgetTheLastShow);  // once: it is kept only the first time
    RequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment = -1;
    // The configuration is set before initialising and before the first load, so that load is
    // already made under it.
    Ads().SetRequestConfiguration(configuration);
    Ads().Initialize([self = Ref<GoogleAdMobController>(this)] {
        if (GoogleAdMobController* controller = self.get()) controller->HandleInitCompleteAction();
    });
    // Does not wait for initialisation to complete; the completion handler only logs.
    RequestAndLoadInterstitialAd();
}

void GoogleAdMobController::Update() {
    if (adcounter == 1) {
        // A request held back is used up, not postponed: `adcounter` is cleared either way, and
        // the next ad needs a new request.
        const bool heldBack = TooSoonAfterTheLastAd();  // the ad held then stays for a later request
        if (!heldBack) ShowInterstitialAd();
        adcounter = 0;
        if (!heldBack) RequestAndLoadInterstitialAd();
    }
    if (retryAtFrame_ >= 0 && Time::frameCount() >= retryAtFrame_) {
        // Cleared before loading, because a backend that fails at once schedules the next retry
        // from inside `LoadNow`; clearing afterwards would erase it.
        retryAtFrame_ = -1;
        LoadNow();
    }
}

void GoogleAdMobController::OnDestroy() {
    retryAtFrame_ = -1;
    // An ad on the screen is skipped here and handled below, where its handlers are replaced.
    if (interstitialAd_ && interstitialAd_ != showingAd_) Release(interstitialAd_);
    interstitialAd_.reset();
    if (std::shared_ptr<InterstitialAd> showing = std::move(showingAd_)) {
        // Still on the screen: nobody is left to hear its events, but it is destroyed on close.
        showing->OnAdFullScreenContentOpened = nullptr;
        showing->OnAdImpressionRecorded = nullptr;
        showing->OnAdClicked = nullptr;
        showing->OnAdPaid = nullptr;
        std::weak_ptr<InterstitialAd> weak = showing;
        auto destroyOnce = [weak] {
            if (std::shared_ptr<InterstitialAd> ad = weak.lock()) Release(ad);
        };
        showing->OnAdFullScreenContentClosed = destroyOnce;
        showing->OnAdFullScreenContentFailed = [destroyOnce](const AdError&) { destroyOnce(); };
    }
}

int GoogleAdMobController::retryFramesLeft() const {
    // Zero stands both for no retry pending and for one that is due now.
    if (retryAtFrame_ < 0) return 0;
    return static_cast<int>(std::max<int64_t>(retryAtFrame_ - Time::frameCount(), 0));
}

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
    PrintStatus("Requesting Interstitial ad.");
    DestroyInterstitialAd();
    if (inLoadCompletion_) {
        // A retry after a failure: loading from inside the failure would recurse with a backend
        // that fails at once (offline), so the load waits for a later frame.
        const int delay = 1 << std::min(consecutiveFailures_ - 1, 10);
        // The wait doubles with each failure in a row: 1 frame after the first, 2 after the
        // second, 8 after the fourth, up to 1024 from the eleventh, and never more than
        // `kMaxRetryDelayFrames`. `HandleLoad` counts the failure before it asks again, so the
        // count is at least 1 and the shift is not negative.
        retryAtFrame_ = Time::frameCount() + std::min(delay, kMaxRetryDelayFrames);
        return;
    }
    retryAtFrame_ = -1;  // this load replaces the pending retry
    LoadNow();
}

void GoogleAdMobController::LoadNow() {
    Ads().LoadInterstitial(InterstitialAdUnitId(), CreateAdRequest(),
                           [self = Ref<GoogleAdMobController>(this)](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
                               if (GoogleAdMobController* controller = self.get()) {
                                   controller->HandleLoad(std::move(ad), std::move(error));
                               } else if (ad) {
                                   Release(ad);  // arrived after its scene ended
                               }
                           });
}

bool GoogleAdMobController::TooSoonAfterTheLastAd() const {
    // A minimum of zero turns the spacing off. With a minimum of 60 and the last ad shown at 100
    // s, a request at 130 s gives 30 and is held back; at 160 s it gives 60 and passes.
    if (minimumSecondsBetweenAds <= 0.0f || lastShownAt_ < 0.0) return false;
    const double since = Time::time() - lastShownAt_;
    if (since >= minimumSecondsBetweenAds) return false;
    PrintStatus("Interstitial ad held back: the last one showed " + std::to_string(static_cast<int>(since)) + " s ago.");
    return true;
}

void GoogleAdMobController::ShowInterstitialAd() {
    if (interstitialAd_ && interstitialAd_->CanShowAd()) {
        // Marked before `Show`, since `HandleAdFailedToShow` ignores an ad that is not
        // `showingAd_` and a failure may be reported from within the call.
        showingAd_ = interstitialAd_;
        lastShownAt_ = Time::time();
        interstitialAd_->Show();
    } else {
        PrintStatus("Interstitial ad is not ready yet.");
    }
}

void GoogleAdMobController::DestroyInterstitialAd() {
    if (!interstitialAd_) return;
    // The reference goes with the ad: nothing may ask a destroyed ad anything.
    if (interstitialAd_ != showingAd_) Release(interstitialAd_);
    interstitialAd_.reset();
}

// Bypasses `AdConsentScreen::Open`, so no way back is set and the screen leads home.
void GoogleAdMobController::LoadUmpScene() { Scenes().LoadScene(std::string(AdConsentScreen::kSceneName)); }

void GoogleAdMobController::PrintStatus(const std::string& message) const { Log(message); }

void GoogleAdMobController::HandleInitCompleteAction() { PrintStatus("Initialization complete."); }

void GoogleAdMobController::HandleLoad(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
    // Marks that a load result is being handled, so that a new request is scheduled for a later
    // frame. The destructor restores the earlier value rather than false: if one completion runs
    // inside another, the outer one is still marked after the inner one ends.
    struct CompletionScope {
        bool& flag;
        bool outer;
        explicit CompletionScope(bool& f) : flag(f), outer(f) { flag = true; }
        ~CompletionScope() { flag = outer; }
    } scope(inLoadCompletion_);

    if (error) {
        if (ad) Release(ad);
        ++consecutiveFailures_;
        RequestAndLoadInterstitialAd();
        PrintStatus("Interstitial ad failed to load with error: " + error->GetMessage());
    } else if (ad) {
        consecutiveFailures_ = 0;
        PrintStatus("Interstitial ad loaded.");
        // At most one ad is held: an earlier one still held goes, unless it is on the screen.
        DestroyInterstitialAd();
        interstitialAd_ = std::move(ad);
        Subscribe(interstitialAd_);
    } else {
        ++consecutiveFailures_;
        RequestAndLoadInterstitialAd();
        PrintStatus("Interstitial ad failed to load.");
    }
}

void GoogleAdMobController::Subscribe(const std::shared_ptr<InterstitialAd>& ad) {
    const Ref<GoogleAdMobController> self(this);
    // The handlers hold the ad weakly: an ad that held itself would never be freed.
    const std::weak_ptr<InterstitialAd> weak = ad;
    ad->OnAdFullScreenContentOpened = [self] {
        if (GoogleAdMobController* controller = self.get()) controller->HandleAdOpened();
    };
    ad->OnAdFullScreenContentClosed = [self, weak] {
        // The locked pointer keeps the ad alive while `HandleAdClosed` drops the controller's own
        // references to it.
        std::shared_ptr<InterstitialAd> closed = weak.lock();
        if (GoogleAdMobController* controller = self.get(); controller && closed) controller->HandleAdClosed(closed);
    };
    ad->OnAdImpressionRecorded = [self] {
        if (GoogleAdMobController* controller = self.get()) controller->PrintStatus("Interstitial ad recorded an impression.");
    };
    ad->OnAdClicked = [self] {
        if (GoogleAdMobController* controller = self.get()) controller->PrintStatus("Interstitial ad recorded a click.");
    };
    ad->OnAdFullScreenContentFailed = [self, weak](const AdError& error) {
        std::shared_ptr<InterstitialAd> failed = weak.lock();
        if (GoogleAdMobController* controller = self.get(); controller && failed) controller->HandleAdFailedToShow(failed, error);
    };
    ad->OnAdPaid = [self](const AdValue& value) {
        // The line keeps its format exactly, with no closing parenthesis.
        if (GoogleAdMobController* controller = self.get()) {
            controller->PrintStatus(std::string("Interstitial ad received a paid event.") + " (currency: " + value.CurrencyCode +
                                    ", value: " + std::to_string(value.Value));
        }
    };
}

// Empties the handlers before `Destroy`, so nothing the ad reports while it goes can reach the
// controller. Being callable without a controller, it also serves ads that outlive theirs.
void GoogleAdMobController::Release(const std::shared_ptr<InterstitialAd>& ad) {
    if (!ad) return;
    ad->OnAdFullScreenContentOpened = nullptr;
    ad->OnAdFullScreenContentClosed = nullptr;
    ad->OnAdImpressionRecorded = nullptr;
    ad->OnAdClicked = nullptr;
    ad->OnAdFullScreenContentFailed = nullptr;
    ad->OnAdPaid = nullptr;
    ad->Destroy();
}

void GoogleAdMobController::HandleAdOpened() {
    PrintStatus("Interstitial ad opening.");
    OnAdOpeningEvent.Invoke();
}

void GoogleAdMobController::HandleAdClosed(const std::shared_ptr<InterstitialAd>& ad) {
    PrintStatus("Interstitial ad closed.");
    if (showingAd_ == ad) showingAd_.reset();
    // Compared first because a load that finished during the show may have put another ad here;
    // that one must be released through `DestroyInterstitialAd`, not just dropped.
    if (interstitialAd_ == ad) interstitialAd_.reset();
    Release(ad);  // off the screen now, so it can go
    RequestAndLoadInterstitialAd();
    // Raised last, when the closed ad is gone from both members and the next load has been
    // requested, so listeners find the controller settled.
    OnAdClosedEvent.Invoke();
}

void GoogleAdMobController::HandleAdFailedToShow(const std::shared_ptr<InterstitialAd>& ad, const AdError& error) {
    PrintStatus("Interstitial ad failed to show with error: " + error.GetMessage());
    if (showingAd_ != ad) return;
    showingAd_.reset();
    // It never reached the screen; if a later load already let go of it, nobody else will destroy it.
    if (interstitialAd_ != ad) Release(ad);
}
