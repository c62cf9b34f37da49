#pragma once

#include <cstdint>

#include "platform/ads/AdRequestFlag.h"

/// Interstitial ads. Other screens ask for an ad by setting `adcounter` to 1; the controller that
/// shows ads checks it once per frame and clears it. The flag belongs to the process, not to a
/// scene, so a request survives a scene load.
class GoogleAdMobController {
public:
    /// 1: an interstitial is wanted at the next frame; 0: nothing is wanted. The storage is the
    /// engine's process-wide ad request flag; this is the name the game uses for it.
    static inline int32_t& adcounter = platform::adRequestFlag;
};
