#pragma once

#include <cstdint>

namespace platform {

/// The player's answer on the privacy screen, kept in the preference store under
/// "Ads_Consent". A backend that can personalise ads reads it before its first request.
enum class AdConsent : int32_t { NotAsked = 0, Accepted = 1, Declined = 2 };

inline constexpr const char* kAdConsentKey = "Ads_Consent";

AdConsent StoredAdConsent();
void StoreAdConsent(AdConsent consent);

}  // namespace platform
