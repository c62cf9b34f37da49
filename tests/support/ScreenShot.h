#pragma once

#include <stb/stb_image.h>

#include <set>
#include <string>
#include <vector>

/// A saved frame read back from its PNG, rows top-down, for tests that check what a screen shows.
struct ScreenShot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    /// Empty (width 0) when the file cannot be read.
    static ScreenShot Read(const std::string& file) {
        ScreenShot shot;
        int channels = 0;
        unsigned char* data = stbi_load(file.c_str(), &shot.width, &shot.height, &channels, 4);
        if (!data) return {};
        shot.rgba.assign(data, data + static_cast<size_t>(shot.width) * shot.height * 4);
        stbi_image_free(data);
        return shot;
    }

    const unsigned char* at(int x, int yFromTop) const { return &rgba[static_cast<size_t>((yFromTop * width + x) * 4)]; }

    /// Share of the pixels in the box (top-down coordinates) that satisfy `test(r, g, b)`.
    template <class Test>
    double Share(int x0, int y0, int x1, int y1, Test test) const {
        int hits = 0, all = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x, ++all) {
                const unsigned char* p = at(x, y);
                hits += test(p[0], p[1], p[2]) ? 1 : 0;
            }
        }
        return all ? static_cast<double>(hits) / all : 0.0;
    }

    /// Distinct colours of the whole frame, each channel cut to 16 levels.
    size_t Colours() const {
        std::set<int> seen;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) seen.insert((rgba[i] >> 4) << 8 | (rgba[i + 1] >> 4) << 4 | (rgba[i + 2] >> 4));
        return seen.size();
    }
};
