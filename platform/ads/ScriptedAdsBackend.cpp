/*
 * Plays the part of an ad SDK on command: each load takes an outcome from a queue and either
 * answers within the call or parks its completion until Complete is called. Both paths end in
 * Deliver, which makes the ads and keeps them in ads, so that a test can raise their events and
 * read their counters.
 */
#include "platform/ads/ScriptedAdsBackend.h"

#include <algorithm>

namespace platform {

bool ScriptedInterstitialAd::CanShowAd() const {
    ++canShowCalls;
    if (destroyed()) ++callsAfterDestroy;
    return ready && !destroyed();
}

void ScriptedInterstitialAd::Show() {
    ++showCalls;
    if (destroyed()) {
        ++callsAfterDestroy;
        return;
    }
    showing_ = true;
}

void ScriptedInterstitialAd::Destroy() {
    // destroyed() reads destroyCalls, so this check comes before the increment: the first Destroy
    // is not counted as a late call, the second is.
    if (destroyed()) ++callsAfterDestroy;
    if (showing_) ++destroyedWhileShowing;
    ++destroyCalls;
}

void ScriptedInterstitialAd::Close() {
    // The flag falls before the event, so a handler that destroys the ad does not add to
    // destroyedWhileShowing.
    showing_ = false;
    RaiseClosed();
}

void ScriptedInterstitialAd::FailToShow(const std::string& message) {
    showing_ = false;
    RaiseFailedToShow({message});
}

void ScriptedAdsBackend::SetRequestConfiguration(const RequestConfiguration& configuration) {
    configurations.push_back(configuration);
}

void ScriptedAdsBackend::Initialize(std::function<void()> onComplete) {
    ++initializeCalls;
    if (initializeAtOnce) {
        if (onComplete) onComplete();
    } else {
        initCompletions_.push_back(std::move(onComplete));
    }
}

void ScriptedAdsBackend::CompleteInitialization() {
    std::vector<std::function<void()>> completions;
    // The member list is emptied before the calls, so a completion that calls Initialize again
    // cannot disturb the loop.
    completions.swap(initCompletions_);
    for (auto& completion : completions) {
        if (completion) completion();
    }
}

void ScriptedAdsBackend::LoadInterstitial(const std::string& adUnitId, const AdRequest&, LoadCompletion completion) {
    loadedUnits.push_back(adUnitId);
    if (loadDepth_ > 0) ++nestedLoadCalls;
    ++loadDepth_;
    deepestLoadNesting = std::max(deepestLoadNesting, loadDepth_);
    // A recursing caller would overflow the stack; stop it here so the test can report it.
    constexpr int kRecursionStop = 64;
    Outcome outcome = otherwise;
    if (!script_.empty()) {
        outcome = script_.front();
        script_.pop_front();
    }
    // The 65th nested call brings loadDepth_ to 65 and is held even if scripted to succeed; its
    // script entry is used up all the same.
    if (outcome == Outcome::Hold || loadDepth_ > kRecursionStop) {
        held_.push_back(std::move(completion));
    } else {
        Deliver(outcome, completion);
    }
    --loadDepth_;
}

void ScriptedAdsBackend::Script(Outcome outcome, int count) {
    for (int i = 0; i < count; ++i) script_.push_back(outcome);
}

bool ScriptedAdsBackend::Complete(Outcome outcome) {
    if (held_.empty() || outcome == Outcome::Hold) return false;
    LoadCompletion completion = std::move(held_.front());
    // Popped before delivery, because the completion may load again and add to held_.
    held_.pop_front();
    Deliver(outcome, completion);
    return true;
}

void ScriptedAdsBackend::Deliver(Outcome outcome, const LoadCompletion& completion) {
    switch (outcome) {
        case Outcome::Succeed: {
            auto ad = std::make_shared<ScriptedInterstitialAd>();
            // Stored first, so latestAd() already returns this ad inside the completion.
            ads.push_back(ad);
            completion(ad, std::nullopt);
            break;
        }
        case Outcome::Fail: completion(nullptr, AdError{failureMessage}); break;
        case Outcome::FailWithoutError: completion(nullptr, std::nullopt); break;
        case Outcome::Hold: break;
    }
}

}  // namespace platform
