/*
 * Computes the road and shadow textures as RGBA bytes in code. RoadSurface and BlobShadow build
 * theirs on the first call and return the same shared texture afterwards, and Named finds them by
 * text. A road texel takes its colour from the band it falls in across the width, while the blob
 * gets its alpha from RoundSpotPixels and is then blackened.
 */
#include "platform/render/GeneratedTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::GeneratedTextures {
namespace {

constexpr int kRoadWidth = 256;
constexpr int kRoadHeight = 64;
/// Metres of driving surface the surface band spans (the mesh's road is 8 m wide).
constexpr float kSurfaceMetres = 8.0f;

/// A repeatable value in [0, 1) for a texel: a small integer hash, so the speckle is the same every run.
float Hash(int x, int y) {
    // Unsigned arithmetic wraps by definition; the same products in int could overflow, which is
    // undefined.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Sixteen bits over 65536 reach at most 65535/65536, so 1 is never returned.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65536.0f;
}

struct Rgb {
    float r, g, b;
};

Rgb SurfaceTexel(float metresAcross, float along, int x, int y) {
    // Per-texel grain of up to 0.03 either way plus 4 by 4 patches of up to 0.02, added equally to
    // all channels.
    const float speckle = (Hash(x, y) - 0.5f) * 0.06f + (Hash(x / 4, y / 4) - 0.5f) * 0.04f;
    Rgb colour{0.21f + speckle, 0.215f + speckle, 0.23f + speckle};
    // Distance to the nearer edge, so one test draws both side lines, each 0.2 m wide.
    const float fromEdge = std::min(metresAcross, kSurfaceMetres - metresAcross);
    const bool edgeLine = fromEdge > 0.25f && fromEdge < 0.45f;
    const bool centreDash = std::fabs(metresAcross - kSurfaceMetres * 0.5f) < 0.09f && along < 0.5f;
    if (edgeLine || centreDash) colour = {0.93f, 0.93f, 0.9f};
    return colour;
}

std::vector<uint8_t> RoadPixels() {
    // The fill of 255 is also the final alpha: the loop writes only the first three bytes of each
    // texel.
    std::vector<uint8_t> pixels(static_cast<size_t>(kRoadWidth * kRoadHeight * 4), 255);
    for (int y = 0; y < kRoadHeight; ++y) {
        // Sampled at texel centres: rows 0 to 31 fall below 0.5 and carry the centre dash and the
        // red kerb, rows 32 to 63 the gap and the white.
        const float along = (static_cast<float>(y) + 0.5f) / kRoadHeight;
        for (int x = 0; x < kRoadWidth; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kRoadWidth;
            Rgb c;
            if (u < kSurfaceEnd) {
                c = SurfaceTexel(u / kSurfaceEnd * kSurfaceMetres, along, x, y);
            } else if (u < kKerbEnd) {
                c = along < 0.5f ? Rgb{0.82f, 0.1f, 0.08f} : Rgb{0.95f, 0.95f, 0.95f};
            } else {
                const float grain = (Hash(x, y) - 0.5f) * 0.05f;
                c = {0.62f + grain, 0.61f + grain, 0.58f + grain};
            }
            uint8_t* p = &pixels[static_cast<size_t>((y * kRoadWidth + x) * 4)];
            p[0] = static_cast<uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255.0f));
            p[1] = static_cast<uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255.0f));
            p[2] = static_cast<uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255.0f));
        }
    }
    return pixels;
}

std::vector<uint8_t> BlobPixels(int size) {
    // The curve is flat at both ends, so the shadow fades without a visible rim; t = 0.25 gives
    // 0.156 and t = 0.5 gives 0.5.
    std::vector<uint8_t> pixels = RoundSpotPixels(size, [](float t) { return t * t * (3.0f - 2.0f * t); });
    // A shadow is black.
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 0;
    return pixels;
}

}  // namespace

// Leaves the colour white and writes only alpha. `falloff` gets 0 at the rim and in the corners,
// rising towards 1 at the centre; it must return 0 to 1, since its result is not clamped before
// becoming a byte.
std::vector<uint8_t> RoundSpotPixels(int size, float (*falloff)(float)) {
    std::vector<uint8_t> pixels(static_cast<size_t>(size * size * 4), 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float t = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            pixels[static_cast<size_t>((y * size + x) * 4 + 3)] = static_cast<uint8_t>(std::lround(falloff(t) * 255.0f));
        }
    }
    return pixels;
}

TexturePtr RoadSurface() {
    static const TexturePtr texture = std::make_shared<Texture>(kRoadWidth, kRoadHeight, RoadPixels());
    return texture;
}

TexturePtr BlobShadow() {
    static const TexturePtr texture = std::make_shared<Texture>(64, 64, BlobPixels(64));
    return texture;
}

TexturePtr Named(const std::string& name) {
    if (name == "road") return RoadSurface();
    if (name == "blob") return BlobShadow();
    // Names match exactly, case included; any other yields null, which the caller has to handle.
    return nullptr;
}

}  // namespace platform::GeneratedTextures
