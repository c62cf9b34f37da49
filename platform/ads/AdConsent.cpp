#include "platform/ads/AdConsent.h"

#include "platform/prefs/PlayerPrefs.h"

namespace platform {

AdConsent StoredAdConsent() {
    switch (PlayerPrefs::GetInt(kAdConsentKey)) {
        case 1: return AdConsent::Accepted;
        case 2: return AdConsent::Declined;
        default: return AdConsent::NotAsked;  // never written, or a value no build wrote
    }
}

void StoreAdConsent(AdConsent consent) { PlayerPrefs::SetInt(kAdConsentKey, static_cast<int32_t>(consent)); }

}  // namespace platform
