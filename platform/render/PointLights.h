#pragma once

#include <array>
#include <cstdint>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/WorldShaderSource.h"

namespace platform {

/// A point light as the lit shader takes it: colour already times intensity.
struct PointLight {
    Vector3 position;
    float range = 0.0f;
    Color color;
};

/// True when the light can add anything to a surface inside `box`. Its light fades to nothing at
/// its range, so beyond the range (with a hair of slack for the shader's own rounding) it adds
/// exactly zero and need not be sent.
bool Reaches(const PointLight& light, const Bounds& box);

/// The scene's point lights that give any light, and for each draw the ones that reach it.
class PointLightSet {
public:
    /// Up to this many lights are kept for a frame; each draw gets at most the shader's limit.
    static constexpr int kMaxLights = 64;
    static constexpr int kMaxPerDraw = WorldShaderSource::kMaxPointLights;

    void Clear() { count_ = 0; }
    /// Keeps a light unless it is black or at zero intensity; false when the set is full.
    bool Add(const PointLight& light);
    int count() const { return count_; }
    const PointLight& operator[](int i) const { return lights_[static_cast<size_t>(i)]; }

    /// The lights reaching `box`, as positions in this set, in the order they were added.
    struct Selection {
        int count = 0;
        std::array<uint8_t, kMaxPerDraw> which{};
        bool operator==(const Selection& other) const;
    };
    Selection Reaching(const Bounds& box) const;

private:
    std::array<PointLight, kMaxLights> lights_{};
    int count_ = 0;
};

}  // namespace platform
