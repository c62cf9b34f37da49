/*
 * Holds pixels whose byte count is checked on construction and on replacement; Load decodes a file
 * into that form.
 */
#include "platform/render/Texture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <stdexcept>

namespace platform {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) : width_(width), height_(height), rgba_(std::move(rgba)) {
    // The sign tests come first so the casts only see positive sizes. A 2×3 image needs exactly 24
    // bytes.
    if (width_ <= 0 || height_ <= 0 || rgba_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
        throw std::invalid_argument("texture pixels must be width × height RGBA8 values");
    }
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, std::string& error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 forces RGBA output, whatever channel count the file has.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        error = path + ": " + stbi_failure_reason();
        return nullptr;
    }
    // Files list rows top-down; flip here rather than through stb's process-wide flip setting.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(height));
    for (int row = 0; row < height; ++row) {
        // With a height of 3, rows 0, 1 and 2 are copied from file rows 2, 1 and 0.
        const unsigned char* source = data + rowBytes * static_cast<size_t>(height - 1 - row);
        std::copy(source, source + rowBytes, pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(row)));
    }
    stbi_image_free(data);
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
    if (rgba.size() != rgba_.size()) throw std::invalid_argument("texture pixels must keep the texture's size");
    rgba_ = std::move(rgba);
    // The renderer uploads once per version, so without this step it would keep the old pixels.
    ++version_;
}

}  // namespace platform
