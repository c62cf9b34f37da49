/*
 * Guards a house ad's single showing and hands the ad to HouseAdService, which opens the card and
 * reports back through the Notify methods.
 */
#include "platform/ads/HouseAd.h"

#include <string>

#include "platform/ads/HouseAdService.h"

namespace platform {

// Does not ask whether another card is up, so Show can still fail after this returned true.
bool HouseAd::CanShowAd() const { return !destroyed_ && !shown_ && HouseAdService::Current() != nullptr; }

void HouseAd::Show() {
    HouseAdService* service = HouseAdService::Current();
    std::string problem;
    if (destroyed_) {
        problem = "The ad was destroyed.";
    } else if (shown_) {
        problem = "The ad has already been shown.";
    } else if (!service) {
        problem = "No game is running to show the ad.";
    } else if (service->Present(shared_from_this())) {
        // Set when the service accepts the ad, before its card opens, so a second Show fails even
        // in the same frame.
        shown_ = true;
        return;
    } else {
        problem = "Another ad is on the screen.";
    }
    // Without a service there is no later frame to wait for, so the failure is raised at once.
    if (!service) {
        RaiseFailedToShow({problem});
        return;
    }
    // Like a real SDK, the failure arrives later, not inside the call.
    service->QueueCall([self = shared_from_this(), problem] { self->RaiseFailedToShow({problem}); });
}

void HouseAd::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (HouseAdService* service = HouseAdService::Current()) service->Withdraw(*this);
}

void HouseAd::NotifyOpened() { RaiseOpened(); }

}  // namespace platform
