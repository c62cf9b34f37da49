#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"

namespace platform {

/// Seedable uniform generator (xoshiro128**). One process-wide instance serves the game; tests
/// seed it or make their own.
class Random {
public:
    explicit Random(uint32_t seed = 0x2545F491u) { InitState(seed); }

    void InitState(uint32_t seed);
    uint32_t NextUInt();
    /// Uniform in [0, 1].
    float value();
    /// Uniform float in [min, max].
    float Range(float min, float max);
    /// Uniform integer in [min, max); min when the range is empty.
    int Range(int min, int maxExclusive);
    Vector3 insideUnitSphere();

    static Random& Shared();

private:
    uint32_t state_[4];
};

}  // namespace platform
