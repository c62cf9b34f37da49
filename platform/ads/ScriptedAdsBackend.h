#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdsBackend.h"

namespace platform {

/// An ad from the scripted backend. It records every call made on it, and the test raises its
/// events by hand, as a real SDK would from its own screens.
class ScriptedInterstitialAd final : public InterstitialAd {
public:
    bool CanShowAd() const override;
    void Show() override;
    void Destroy() override;

    // Events, raised as the SDK would raise them.
    void Open() { RaiseOpened(); }
    void RecordImpression() { RaiseImpression(); }
    void Click() { RaiseClicked(); }
    /// Closes the content: ends the showing, then raises the closed event.
    void Close();
    void FailToShow(const std::string& message);
    void Pay(int64_t value, const std::string& currencyCode) { RaisePaid({value, currencyCode}); }

    /// What CanShowAd answers while the ad is not destroyed.
    bool ready = true;

    // What was done to it.
    mutable int canShowCalls = 0;
    int showCalls = 0;
    int destroyCalls = 0;
    /// Calls of any kind that came after the first Destroy.
    mutable int callsAfterDestroy = 0;
    /// Destroy calls while the ad was on the screen (after Show, before it closed or failed).
    int destroyedWhileShowing = 0;
    bool showing() const { return showing_; }
    bool destroyed() const { return destroyCalls > 0; }

private:
    bool showing_ = false;
};

/// A backend that fails, holds or succeeds loads on command, for tests of what drives ads.
/// Each load takes the next scripted outcome; with none scripted it uses `otherwise`.
class ScriptedAdsBackend final : public AdsBackend {
public:
    enum class Outcome {
        Succeed,           // an ad, within the load call
        Fail,              // an error, within the load call
        FailWithoutError,  // neither an ad nor an error, within the load call
        Hold,              // nothing yet: the test completes it later with Complete
    };

    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    void Initialize(std::function<void()> onComplete) override;
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request, LoadCompletion completion) override;

    /// Scripts the next `count` loads.
    void Script(Outcome outcome, int count = 1);
    Outcome otherwise = Outcome::Hold;
    /// The message of every scripted failure.
    std::string failureMessage = "No fill.";
    /// Whether Initialize calls its completion at once (else CompleteInitialization does).
    bool initializeAtOnce = true;

    /// Completes the oldest held load with `outcome` (Hold is not allowed); false when none is held.
    bool Complete(Outcome outcome);
    void CompleteInitialization();
    int heldLoads() const { return static_cast<int>(held_.size()); }

    // What was asked of it.
    std::vector<std::string> loadedUnits;
    std::vector<RequestConfiguration> configurations;
    int initializeCalls = 0;
    /// Load calls made while an earlier load call was still running (a retry from inside the
    /// completion): more than 0 means the caller recursed.
    int nestedLoadCalls = 0;
    int deepestLoadNesting = 0;
    /// Every ad handed out, oldest first.
    std::vector<std::shared_ptr<ScriptedInterstitialAd>> ads;

    std::shared_ptr<ScriptedInterstitialAd> latestAd() const { return ads.empty() ? nullptr : ads.back(); }

private:
    void Deliver(Outcome outcome, const LoadCompletion& completion);

    std::deque<Outcome> script_;
    std::deque<LoadCompletion> held_;
    std::vector<std::function<void()>> initCompletions_;
    int loadDepth_ = 0;
};

}  // namespace platform
