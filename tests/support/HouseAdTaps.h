#pragma once

#include "platform/ads/HouseAdCard.h"
#include "platform/ads/HouseAdService.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/display/Screen.h"
#include "platform/input/InputScript.h"

/// Whether the game's own house ad covers the screen now.
inline bool HouseAdShown() {
    const platform::HouseAdService* service = platform::HouseAdService::Current();
    return service && service->card();
}

/// Waits for the house ad's close button to appear and taps it with a finger, as a player does.
/// False when no card was up or it did not close.
inline bool CloseTheHouseAd(platform::HeadlessRunner& runner) {
    if (!HouseAdShown()) return false;
    runner.RunFor(platform::HouseAdCard::kCloseDelaySeconds + 0.1f);
    if (!HouseAdShown()) return false;
    const platform::Vector2 close = platform::HouseAdService::Current()->card()->layout().close.centre();
    // The card places its buttons from the bottom of the screen, touches count from the top.
    platform::InputScript::BeginTouch(9, {close.x, static_cast<float>(platform::Screen::height()) - close.y});
    runner.Step();
    platform::InputScript::EndTouch(9);
    runner.Step(2);
    return !HouseAdShown();
}
