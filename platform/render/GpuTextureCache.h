#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace platform {

/// GL textures made from Textures, re-uploaded when their pixels change and freed once gone. Also
/// holds a 1×1 white texture for surfaces without one.
class GpuTextureCache {
public:
    GpuTextureCache();
    ~GpuTextureCache();
    GpuTextureCache(const GpuTextureCache&) = delete;
    GpuTextureCache& operator=(const GpuTextureCache&) = delete;

    /// The GL name for drawing `texture` now; the white texture for null.
    unsigned Get(const TexturePtr& texture);
    unsigned white() const { return white_; }
    void ReleaseUnused();

    /// A new linear-filtered, edge-clamped RGBA texture holding these pixels.
    static unsigned Create(int width, int height, const void* rgba);

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        uint64_t version = 0;
        unsigned name = 0;
    };
    std::unordered_map<const Texture*, Entry> entries_;
    unsigned white_ = 0;
};

}  // namespace platform
