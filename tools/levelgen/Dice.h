#pragma once

#include <cstdint>

namespace levelgen {

/// A small seeded generator (splitmix64) whose numbers are the same with every compiler and
/// standard library, so a level plan never changes under a rebuild.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Between(float low, float high) { return low + (high - low) * Unit(); }
    bool Chance(float p) { return Unit() < p; }
    /// +1 or -1.
    int Sign() { return Chance(0.5f) ? 1 : -1; }

private:
    std::uint64_t state_;
};

}  // namespace levelgen
