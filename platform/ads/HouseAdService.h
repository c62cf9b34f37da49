#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ads/AdsBackend.h"
#include "platform/ads/HouseAdCard.h"
#include "platform/engine/EngineSystem.h"

namespace platform {

class HouseAd;

/// Serves house ads inside the running engine: finishes loads when their time is up, and
/// shows one ad at a time as a full-screen card drawn over everything. While the card is up
/// the game and its UI get no input (the rest of the game keeps running); the card takes the
/// presses. Every completion and ad event is raised from the frame loop, on the main thread.
class HouseAdService : public EngineSystem {
public:
    /// Drawn after the retained UI.
    static constexpr int kOverlayOrder = 1000;

    HouseAdService();
    ~HouseAdService() override;
    HouseAdService(const HouseAdService&) = delete;
    HouseAdService& operator=(const HouseAdService&) = delete;

    /// The running engine's service (created on first use); null without an engine.
    static HouseAdService* Current();

    /// Calls `completion` with a new ad after `seconds` of frames.
    void QueueLoad(float seconds, AdsBackend::LoadCompletion completion);
    /// Calls `callback` at the start of the next frame.
    void QueueCall(std::function<void()> callback);
    /// Puts the ad's card on the screen at the next frame; false when a card is already up.
    bool Present(std::shared_ptr<HouseAd> ad);
    /// Takes a card down without events (its ad was destroyed).
    void Withdraw(const HouseAd& ad);

    /// The card on the screen, or null.
    const HouseAdCard* card() const { return card_ ? &*card_ : nullptr; }
    bool showing() const { return shown_ != nullptr; }

    void BeginFrame(float deltaTime) override;

private:
    struct PendingLoad {
        float secondsLeft;
        AdsBackend::LoadCompletion completion;
    };

    void OpenPresented();
    void HandleInput();
    void CloseCard();
    void Draw() const;

    std::vector<PendingLoad> loads_;
    std::vector<std::function<void()>> calls_;
    int loadSerial_ = 0;
    std::shared_ptr<HouseAd> presented_;  // asked to show, opens at the next frame
    std::shared_ptr<HouseAd> shown_;
    std::optional<HouseAdCard> card_;
    std::map<int, HouseAdCard::Part> presses_;  // finger -> the part it went down on
    bool impressionDue_ = false;
    int overlayPass_ = -1;
};

}  // namespace platform
