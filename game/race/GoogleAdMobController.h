#pragma once

#include <cstdint>

/// Interstitial ads. Other screens ask for an ad by setting `adcounter` to 1; the controller that
/// shows ads checks it once per frame and clears it. The flag belongs to the process, not to a
/// scene, so a request survives a scene load.
class GoogleAdMobController {
public:
    /// 1: an interstitial is wanted at the next frame; 0: nothing is wanted.
    static int32_t adcounter;
};
