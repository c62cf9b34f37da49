#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/math/Color.h"
#include "tests/support/ScreenShot.h"

// What the levels' pictures are checked for, by colour.
inline bool Gold(int r, int g, int b) { return r > 200 && g > 140 && b < 100; }
inline bool Green(int r, int g, int b) { return g > 110 && g > r + 40 && g > b + 30; }
inline bool Asphalt(int r, int g, int b) { return r > 35 && r < 120 && std::abs(r - g) < 18 && std::abs(g - b) < 25; }
/// The road under any theme's light: a neutral grey, from the night's dark to the day's.
inline bool Grey(int r, int g, int b) { return std::abs(r - g) < 20 && std::abs(g - b) < 25 && std::max({r, g, b}) < 140; }
inline bool Grass(int r, int g, int b) { return g > r + 40 && g > b + 40; }
inline bool Dark(int r, int g, int b) { return r < 70 && g < 70 && b < 80; }
inline bool White(int r, int g, int b) { return r > 225 && g > 225 && b > 225; }
/// The hazards' red and yellow stripes.
inline bool Warning(int r, int g, int b) { return r > 170 && b < 80 && (g < 70 || g > 150); }

using Rgb = std::array<int, 3>;

inline Rgb Bytes(platform::Color c) { return {static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)}; }

/// How far a pixel lies from the line of colours between two (the sky's gradient), 0–255 units.
inline float FromGradient(const unsigned char* p, Rgb a, Rgb b) {
    float best = 1e9f;
    for (int i = 0; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20.0f;
        float d = 0.0f;
        for (int c = 0; c < 3; ++c) d += std::fabs(static_cast<float>(p[c]) - (static_cast<float>(a[c]) + static_cast<float>(b[c] - a[c]) * t));
        best = std::min(best, d);
    }
    return best;
}

/// The share of the box whose pixels stand out from the box's most common colour: something
/// stands there, not only bare ground or sky.
inline double Varied(const ScreenShot& shot, int x0, int y0, int x1, int y1) {
    std::map<int, int> counts;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = shot.at(x, y);
            ++counts[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
        }
    }
    const int common = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    const Rgb base{((common >> 8) & 15) * 16 + 8, ((common >> 4) & 15) * 16 + 8, (common & 15) * 16 + 8};
    return shot.Share(x0, y0, x1, y1, [&](int r, int g, int b) {
        return std::abs(r - base[0]) + std::abs(g - base[1]) + std::abs(b - base[2]) > 60;
    });
}
