/*
 * Samples the generated road and blob shadow textures at chosen spots and judges the channel
 * values found there. At turns texture coordinates into a texel, SurfaceU turns metres across the
 * road into u, and White, Asphalt and Red sort a texel by loose channel ranges, so that a little
 * noise in the paint does not fail a test. The final test compares pointers, because a texture
 * looked up by name has to be the shared one and not an equal copy.
 */
#include "platform/render/GeneratedTextures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

/// The texel under texture coordinates (u, v), as 0–255 channels.
const uint8_t* At(const Texture& texture, float u, float v) {
    // Clamps the upper end only: u = 1 on a texture 256 wide would give column 256, one past the
    // last, and becomes 255. Coordinates must not be negative.
    const int x = std::min(texture.width() - 1, static_cast<int>(u * texture.width()));
    const int y = std::min(texture.height() - 1, static_cast<int>(v * texture.height()));
    return &texture.pixels()[static_cast<size_t>((y * texture.width() + x) * 4)];
}

/// u of a point `metres` across the 8 m driving surface.
float SurfaceU(float metres) { return metres / 8.0f * GeneratedTextures::kSurfaceEnd; }

bool White(const uint8_t* p) { return p[0] > 220 && p[1] > 220 && p[2] > 210; }
// Dark and nearly grey: (60, 62, 66) passes, while a dark blue such as (20, 20, 70) fails on the
// gap between red and blue.
bool Asphalt(const uint8_t* p) { return p[0] < 80 && p[1] < 80 && p[2] < 85 && std::abs(p[0] - p[2]) < 15; }
bool Red(const uint8_t* p) { return p[0] > 180 && p[1] < 60 && p[2] < 60; }

TEST(RoadSurfaceTexture, PaintsAsphaltWithEdgeLinesAndADashedCentreLine) {
    const TexturePtr road = GeneratedTextures::RoadSurface();
    // Two rows from either half of the piece, so an edge line that broke off like the centre
    // dashes would be caught.
    for (float v : {0.1f, 0.4f, 0.6f, 0.9f}) {
        EXPECT_TRUE(Asphalt(At(*road, SurfaceU(2.0f), v))) << "left lane at v " << v;
        EXPECT_TRUE(Asphalt(At(*road, SurfaceU(6.0f), v))) << "right lane at v " << v;
        EXPECT_TRUE(White(At(*road, SurfaceU(0.35f), v))) << "left edge line at v " << v;
        EXPECT_TRUE(White(At(*road, SurfaceU(7.65f), v))) << "right edge line at v " << v;
        EXPECT_TRUE(Asphalt(At(*road, SurfaceU(0.05f), v))) << "asphalt outside the edge line";
    }
    EXPECT_TRUE(White(At(*road, SurfaceU(4.0f), 0.25f))) << "a dash in the first half of each piece";
    EXPECT_TRUE(Asphalt(At(*road, SurfaceU(4.0f), 0.75f))) << "a gap in the second";
}

TEST(RoadSurfaceTexture, SpecklesTheAsphaltSoItIsNotFlat) {
    const TexturePtr road = GeneratedTextures::RoadSurface();
    int lowest = 255, highest = 0;
    for (float v = 0.02f; v < 1.0f; v += 0.04f) {
        const int value = At(*road, SurfaceU(2.0f), v)[0];
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GE(highest - lowest, 6);
    EXPECT_LE(highest - lowest, 40) << "a slight noise, not a pattern";
}

TEST(RoadSurfaceTexture, KerbsAlternateRedAndWhiteAlongThePiece) {
    const TexturePtr road = GeneratedTextures::RoadSurface();
    // The middle of the kerb strip, as far as possible from the texels of its neighbours.
    const float kerbU = (GeneratedTextures::kSurfaceEnd + GeneratedTextures::kKerbEnd) * 0.5f;
    EXPECT_TRUE(Red(At(*road, kerbU, 0.25f)));
    EXPECT_TRUE(White(At(*road, kerbU, 0.75f)));
    const uint8_t* side = At(*road, 0.95f, 0.5f);
    EXPECT_TRUE(side[0] > 120 && side[0] < 190 && !Red(side)) << "concrete sides";
}

TEST(BlobShadowTexture, IsDarkAtTheCentreAndFadesToNothingAtTheRim) {
    const TexturePtr blob = GeneratedTextures::BlobShadow();
    ASSERT_EQ(blob->width(), blob->height());
    EXPECT_GT(At(*blob, 0.5f, 0.5f)[3], 240);
    EXPECT_EQ(At(*blob, 0.0f, 0.0f)[3], 0);
    EXPECT_EQ(At(*blob, 0.5f, 0.0f)[3], 0);
    // Above the highest alpha, 255, so the first comparison holds; after that equal neighbours are
    // allowed, but no rise.
    int previous = 256;
    for (float u = 0.5f; u < 1.0f; u += 0.05f) {
        const int alpha = At(*blob, u, 0.5f)[3];
        EXPECT_LE(alpha, previous) << "fades outwards at u " << u;
        previous = alpha;
    }
    EXPECT_EQ(At(*blob, 0.5f, 0.5f)[0], 0) << "black";
}

TEST(GeneratedTextures, AreNamedAndShared) {
    EXPECT_EQ(GeneratedTextures::Named("road"), GeneratedTextures::RoadSurface());
    EXPECT_EQ(GeneratedTextures::Named("blob"), GeneratedTextures::BlobShadow());
    EXPECT_EQ(GeneratedTextures::Named("marble"), nullptr);
}

}  // namespace
}  // namespace platform
