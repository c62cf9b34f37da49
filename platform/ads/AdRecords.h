#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// What an ads SDK is asked with a load. The game asks with an empty request: no keywords, no
/// extras.
struct AdRequest {};

/// Settings that apply to every request of the process.
struct RequestConfiguration {
    /// The SDK's child-directed-treatment tag: -1 unspecified, 0 not child-directed, 1 child-directed.
    int tagForChildDirectedTreatment = -1;
};

/// Why a load or a show failed, in the SDK's words.
struct AdError {
    std::string message;
    const std::string& GetMessage() const { return message; }
};

/// The revenue an impression earned: a whole number in micros of the currency.
struct AdValue {
    int64_t Value = 0;
    std::string CurrencyCode;
};

}  // namespace platform
