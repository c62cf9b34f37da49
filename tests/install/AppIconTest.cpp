/*
 * Samples the generated icon at fractional positions to check the parts of the picture, then
 * writes it as a PNG and decodes that to compare it with the same pixel buffer. At() turns a
 * fraction of the side into a pixel, so one set of positions serves all three sizes.
 */
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cstdint>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tools/appicon/AppIcon.h"

namespace {

struct Pixel {
    int r, g, b, a;
};

// Scaling by size - 1 keeps 1.0 on the last row or column. At size 64, x = 0.2 gives 12.6, cut to
// column 12, and y = 0.15 gives row 9, so the pixel starts at byte (9 * 64 + 12) * 4 = 2352.
Pixel At(const std::vector<std::uint8_t>& pixels, int size, float x, float y) {
    const int column = static_cast<int>(x * static_cast<float>(size - 1));
    const int row = static_cast<int>(y * static_cast<float>(size - 1));
    const std::uint8_t* p = &pixels[(static_cast<size_t>(row) * static_cast<size_t>(size) + static_cast<size_t>(column)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// What a player sees at a spot of the icon, at every size the desktop asks for.
TEST(AppIcon, ShowsSkyMeadowAndRoadInsideARoundedTile) {
    for (int size : {32, 64, 256}) {
        SCOPED_TRACE(size);
        const std::vector<std::uint8_t> pixels = appicon::IconPixels(size);
        // Stops the test on a wrong size, because At() indexes the buffer without a bounds check.
        ASSERT_EQ(pixels.size(), static_cast<size_t>(size * size * 4));
        for (auto [x, y] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}}) {
            EXPECT_EQ(At(pixels, size, x, y).a, 0) << "corner " << x << "," << y << " lies outside the rounded tile";
        }
        const Pixel sky = At(pixels, size, 0.2f, 0.15f);
        EXPECT_EQ(sky.a, 255);
        EXPECT_GT(sky.b, sky.r + 60) << "blue sky";
        const Pixel sun = At(pixels, size, 0.72f, 0.27f);
        EXPECT_GT(sun.r, 230);
        EXPECT_GT(sun.r, sun.b + 80) << "a warm sun";
        const Pixel meadow = At(pixels, size, 0.06f, 0.7f);
        EXPECT_GT(meadow.g, meadow.r + 40) << "green beside the road";
        EXPECT_GT(meadow.g, meadow.b + 40);
        // Near the bottom the road is wide; its asphalt is a dark, nearly neutral grey.
        int asphalt = 0;
        // The samples run from x = 0.30 to 0.68. Only five need to be asphalt, so other colours
        // along the row do not fail the check.
        for (int i = 0; i < 20; ++i) {
            const Pixel p = At(pixels, size, 0.3f + 0.02f * static_cast<float>(i), 0.93f);
            if (p.r < 90 && p.g < 90 && p.b < 100 && std::abs(p.r - p.g) < 12) ++asphalt;
        }
        EXPECT_GE(asphalt, 5) << "the road crosses the bottom of the icon";
    }
}

TEST(AppIcon, WrittenPngReadsBackAsTheSamePixels) {
    TempFolder folder;
    const std::string file = (folder / "icon.png").string();
    ASSERT_TRUE(appicon::WriteIconPng(file, 48));
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels gives RGBA bytes whatever the file stores, which the comparison below
    // needs.
    stbi_uc* read = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(read, nullptr) << stbi_failure_reason();
    const std::vector<std::uint8_t> expected = appicon::IconPixels(48);
    EXPECT_EQ(width, 48);
    EXPECT_EQ(height, 48);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), read));
    stbi_image_free(read);
    EXPECT_FALSE(appicon::WriteIconPng((folder / "no/such/folder/icon.png").string(), 48));
}

}  // namespace
