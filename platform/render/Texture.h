#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// An RGBA8 image in memory, rows bottom-up as OpenGL reads them. The renderer uploads it once
/// per `version`.
class Texture {
public:
    Texture(int width, int height, std::vector<uint8_t> rgba);

    /// Bounds on what a texture file may ask for: mobile GPUs guarantee 4096-pixel sides.
    static constexpr int kMaxSide = 4096;
    static constexpr size_t kMaxFileBytes = 64u << 20;

    /// A PNG file, or null (with `error` set) when it cannot be read or breaks the bounds above.
    static std::shared_ptr<Texture> Load(const std::string& path, std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return rgba_; }
    uint64_t version() const { return version_; }
    void SetPixels(std::vector<uint8_t> rgba);

private:
    int width_;
    int height_;
    std::vector<uint8_t> rgba_;
    uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace platform
