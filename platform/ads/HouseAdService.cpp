/*
 * Runs house ads from the engine's frame loop. A load waits in loads_ until its time is up and
 * then yields an ad; Present parks an ad in presented_, and the next BeginFrame moves it to
 * shown_, opens its card and blocks the game's input. Presses then raise clicks or close the card,
 * and closing or withdrawing it unblocks input. State is changed before an ad's handler is called,
 * because handlers may call back into the service.
 */
#include "platform/ads/HouseAdService.h"

#include <algorithm>

#include "platform/ads/HouseAd.h"
#include "platform/display/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Overlay.h"

namespace platform {

HouseAdService::HouseAdService() {
    InputSystem::Current();  // input is read before the card looks at it in the same frame
    // The pass captures this object, so the destructor has to remove it.
    overlayPass_ = Overlay::AddPass(kOverlayOrder, [this] { Draw(); });
}

HouseAdService::~HouseAdService() { Overlay::RemovePass(overlayPass_); }

HouseAdService* HouseAdService::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->GetOrAddSystem<HouseAdService>() : nullptr;
}

void HouseAdService::QueueLoad(float seconds, AdsBackend::LoadCompletion completion) {
    loads_.push_back({seconds, std::move(completion)});
}

void HouseAdService::QueueCall(std::function<void()> callback) { calls_.push_back(std::move(callback)); }

bool HouseAdService::Present(std::shared_ptr<HouseAd> ad) {
    if (presented_ || shown_ || !ad) return false;
    presented_ = std::move(ad);
    return true;
}

void HouseAdService::Withdraw(const HouseAd& ad) {
    if (presented_.get() == &ad) presented_.reset();
    // Only the ad on the screen owns the card and the input block, so withdrawing another one
    // stops here.
    if (shown_.get() != &ad) return;
    shown_.reset();
    card_.reset();
    presses_.clear();
    if (InputSystem* input = InputSystem::Current()) input->SetBlocked(false);
}

void HouseAdService::BeginFrame(float deltaTime) {
    std::vector<std::function<void()>> calls;
    // Swapped out first, so a call queued by a callback waits for the next frame and cannot
    // disturb this loop.
    calls.swap(calls_);
    for (auto& call : calls) call();

    // Completions may queue new loads, so the finished ones are taken out first.
    std::vector<AdsBackend::LoadCompletion> finished;
    for (PendingLoad& load : loads_) {
        load.secondsLeft -= deltaTime;
        if (load.secondsLeft <= 0.0f) finished.push_back(std::move(load.completion));
    }
    std::erase_if(loads_, [](const PendingLoad& load) { return load.secondsLeft <= 0.0f; });
    for (auto& completion : finished) {
        completion(std::make_shared<HouseAd>(HouseAdPromotion::ForLoad(loadSerial_++)), std::nullopt);
    }

    // Comes before OpenPresented, so an ad opened in this frame gets its impression in the next.
    // Testing shown_ skips an ad withdrawn in between.
    if (impressionDue_ && shown_) {
        impressionDue_ = false;
        std::shared_ptr<HouseAd> ad = shown_;
        ad->NotifyImpression();  // the card has been on the screen for a frame
    }
    OpenPresented();
    // Empty when no ad is up, or when the opened handler has just destroyed it.
    if (!card_) return;
    card_->Resize(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    card_->Advance(deltaTime);
    HandleInput();
}

void HouseAdService::OpenPresented() {
    if (!presented_) return;
    shown_ = std::move(presented_);
    presented_.reset();
    card_.emplace(shown_->promotion(), static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // Fingers already down get no entry, so lifting them on the new card does nothing.
    presses_.clear();
    impressionDue_ = true;
    if (InputSystem* input = InputSystem::Current()) input->SetBlocked(true);
    std::shared_ptr<HouseAd> ad = shown_;
    ad->NotifyOpened();
}

void HouseAdService::HandleInput() {
    InputSystem* input = InputSystem::Current();
    if (!input) return;
    for (const Touch& touch : input->unblockedTouches()) {
        if (!card_) return;  // closed by an earlier touch of this frame
        const HouseAdCard::Part part = card_->HitTest(touch.position);
        switch (touch.phase) {
            case TouchPhase::Began: presses_[touch.fingerId] = part; break;
            case TouchPhase::Ended: {
                const auto press = presses_.find(touch.fingerId);
                if (press == presses_.end()) break;  // went down before the card opened
                const HouseAdCard::Part pressed = press->second;
                presses_.erase(press);
                // A press counts only when it ends on the part it began on: down on the close
                // corner at 1.9 seconds is None, up at 2.1 is Close, so nothing happens.
                if (pressed != part) break;
                if (part == HouseAdCard::Part::Close) {
                    CloseCard();
                } else if (part == HouseAdCard::Part::Creative) {
                    // The local copy keeps the ad alive if its handler destroys it. A click by
                    // itself leaves the card up.
                    std::shared_ptr<HouseAd> ad = shown_;
                    ad->NotifyClicked();
                }
                break;
            }
            case TouchPhase::Canceled: presses_.erase(touch.fingerId); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: break;
        }
    }
    // The back key closes the card too, once the close button is there.
    if (card_ && card_->canClose() && input->unblockedKeyDown(KeyCode::Escape)) CloseCard();
}

void HouseAdService::CloseCard() {
    std::shared_ptr<HouseAd> ad = std::move(shown_);
    shown_.reset();
    card_.reset();
    presses_.clear();
    impressionDue_ = false;
    if (InputSystem* input = InputSystem::Current()) input->SetBlocked(false);
    // Raised last, so the handler can already present another ad, which opens in a later frame.
    if (ad) ad->NotifyClosed();
}

void HouseAdService::Draw() const {
    if (!card_ || !Overlay::inFrame()) return;
    if (ImDrawList* list = Overlay::drawList()) card_->Draw(*list, Overlay::font());
}

}  // namespace platform
