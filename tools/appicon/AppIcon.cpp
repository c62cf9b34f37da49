#include "tools/appicon/AppIcon.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace appicon {
namespace {

struct Rgba {
    float r, g, b, a;
};

constexpr float kHorizon = 0.56f;  // of the height, from the top
constexpr float kPi = 3.14159265f;

Rgba Mix(Rgba from, Rgba to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Inside a square with corners rounded at a fifth of its side.
bool InsideTile(float x, float y) {
    constexpr float radius = 0.2f;
    const float cx = std::clamp(x, radius, 1.0f - radius);
    const float cy = std::clamp(y, radius, 1.0f - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// The road's centre and half width at depth t (0 at the horizon, 1 at the bottom edge): an S-bend
// that widens toward the viewer as a road seen in perspective does.
float RoadCentre(float t) { return 0.5f + 0.16f * std::sin(kPi * (1.6f * t + 0.15f)) * (1.0f - 0.45f * t); }
float RoadHalfWidth(float t) { return 0.012f + 0.3f * t * t + 0.06f * t; }

Rgba Sample(float x, float y) {
    if (!InsideTile(x, y)) return {0, 0, 0, 0};
    if (y < kHorizon) {
        const float sunDistance = std::hypot(x - 0.72f, y - 0.27f);
        if (sunDistance < 0.085f) return {1.0f, 0.86f, 0.42f, 1};
        const Rgba sky = Mix({0.25f, 0.55f, 0.93f, 1}, {0.78f, 0.9f, 1.0f, 1}, y / kHorizon);
        return Mix({1.0f, 0.92f, 0.65f, 1}, sky, (sunDistance - 0.085f) / 0.08f);  // the glow
    }
    const float t = (y - kHorizon) / (1.0f - kHorizon);
    const float across = (x - RoadCentre(t)) / RoadHalfWidth(t);  // -1 to 1 on the road
    if (std::fabs(across) <= 1.0f) {
        if (std::fabs(across) > 0.86f) return {0.95f, 0.95f, 0.95f, 1};  // the edge lines
        // Dashes that lengthen toward the viewer, spaced evenly along the road's depth.
        const bool dash = std::fmod(std::sqrt(t) * 7.0f, 1.0f) < 0.55f;
        if (dash && std::fabs(across) < 0.07f) return {0.98f, 0.8f, 0.2f, 1};
        return {0.24f, 0.25f, 0.29f, 1};
    }
    return Mix({0.5f, 0.78f, 0.36f, 1}, {0.2f, 0.52f, 0.22f, 1}, t);
}

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::vector<std::uint8_t> IconPixels(int size) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(std::max(size, 0)) * static_cast<size_t>(std::max(size, 0)) * 4);
    constexpr int grid = 4;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // Colours are averaged weighted by coverage, so the transparent outside adds no dark fringe.
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < grid; ++sy) {
                for (int sx = 0; sx < grid; ++sx) {
                    const Rgba s = Sample((static_cast<float>(column) + (static_cast<float>(sx) + 0.5f) / grid) / static_cast<float>(size),
                                          (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / grid) / static_cast<float>(size));
                    r += s.r * s.a;
                    g += s.g * s.a;
                    b += s.b * s.a;
                    a += s.a;
                }
            }
            std::uint8_t* out = &pixels[(static_cast<size_t>(row) * static_cast<size_t>(size) + static_cast<size_t>(column)) * 4];
            out[0] = a > 0 ? Byte(r / a) : 0;
            out[1] = a > 0 ? Byte(g / a) : 0;
            out[2] = a > 0 ? Byte(b / a) : 0;
            out[3] = Byte(a / (grid * grid));
        }
    }
    return pixels;
}

bool WriteIconPng(const std::string& path, int size) {
    const std::vector<std::uint8_t> pixels = IconPixels(size);
    return size > 0 && stbi_write_png(path.c_str(), size, size, 4, pixels.data(), size * 4) != 0;
}

}  // namespace appicon
