#include "platform/render/Texture.h"

#include <stb/stb_image.h>

#include <cstring>
#include <stdexcept>

namespace platform {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) : width_(width), height_(height), rgba_(std::move(rgba)) {
    if (width_ <= 0 || height_ <= 0 || rgba_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
        throw std::invalid_argument("texture pixels must be width × height RGBA8 values");
    }
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, std::string& error) {
    stbi_set_flip_vertically_on_load(1);
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        error = path + ": " + stbi_failure_reason();
        return nullptr;
    }
    std::vector<uint8_t> pixels(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(data);
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
    if (rgba.size() != rgba_.size()) throw std::invalid_argument("texture pixels must keep the texture's size");
    rgba_ = std::move(rgba);
    ++version_;
}

}  // namespace platform
