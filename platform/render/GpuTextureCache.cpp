/*
 * Keeps one GL texture per live Texture and a white one for null. Get replaces the GL texture when
 * the version changes, and ReleaseUnused drops those whose Texture is gone.
 */
#include "platform/render/GpuTextureCache.h"

#include <epoxy/gl.h>

namespace platform {

// The caller owns the returned name, and the texture stays bound to the active unit.
unsigned GpuTextureCache::Create(int width, int height, const void* rgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // GL's default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return name;
}

GpuTextureCache::GpuTextureCache() {
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = Create(1, 1, white);
}

GpuTextureCache::~GpuTextureCache() {
    for (auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &white_);
}

unsigned GpuTextureCache::Get(const TexturePtr& texture) {
    if (!texture) return white_;
    Entry& entry = entries_[texture.get()];
    // The weak pointer check catches a new Texture at a freed one's address, even if the versions
    // match.
    if (entry.texture.lock() != texture || entry.version != texture->version()) {
        // The old name dies here, so callers should fetch it again for each draw.
        if (entry.name) glDeleteTextures(1, &entry.name);
        entry.name = Create(texture->width(), texture->height(), texture->pixels().data());
        entry.texture = texture;
        entry.version = texture->version();
    }
    return entry.name;
}

void GpuTextureCache::ReleaseUnused() {
    std::erase_if(entries_, [](auto& item) {
        if (!item.second.texture.expired()) return false;
        glDeleteTextures(1, &item.second.name);
        return true;
    });
}

}  // namespace platform
