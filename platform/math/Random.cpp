/*
 * Produces repeatable pseudo-random numbers from four words of state. Every float, integer and
 * vector is derived from NextUInt, so one seed and the same order of calls give the same results.
 */
#include "platform/math/Random.h"

namespace platform {
namespace {

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t SplitMix(uint32_t& s) {
    uint32_t z = (s += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

}  // namespace

void Random::InitState(uint32_t seed) {
    // SplitMix advances seed through its reference, so each word gets a different value.
    for (auto& word : state_) word = SplitMix(seed);
}

uint32_t Random::NextUInt() {
    const uint32_t result = Rotl(state_[1] * 5u, 7) * 9u;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

// Keeps the top 24 bits, which a float holds exactly; dividing by 2^24 - 1 makes 1.0 reachable.
float Random::value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1u); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint32_t span = static_cast<uint32_t>(maxExclusive - min);
    return min + static_cast<int>(NextUInt() % span);
}

// Redraws until the point falls inside the sphere, which keeps the density even but makes the
// number of draws vary.
Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

// Starts from the default seed, so runs repeat until InitState is called.
Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace platform
