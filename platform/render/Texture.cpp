/*
 * Turns a PNG file into bottom-up RGBA8 pixels and guards the size of the pixel array. Load checks
 * in order of cost: file size, signature, header dimensions, then the full decode; each failure
 * returns null with the path in the message. The constructor and SetPixels throw instead, as a
 * wrong size there is a caller's mistake.
 */
#include "platform/render/Texture.h"

#include "platform/files/BoundedRead.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace platform {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) : width_(width), height_(height), rgba_(std::move(rgba)) {
    // Each side is widened to size_t before multiplying, so the product is not computed in int.
    // The sign tests come first because a negative side would convert to a huge value.
    if (width_ <= 0 || height_ <= 0 || rgba_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
        throw std::invalid_argument("texture pixels must be width × height RGBA8 values");
    }
}

namespace {

// PNG is the game's one texture format; other decoders never see a file (stb's JPEG path writes
// out of bounds on some damaged Huffman tables).
constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& path, std::string& error) {
    const std::optional<std::string> file = ReadBoundedFile(path, kMaxFileBytes, error);
    if (!file) {
        error = path + ": " + error;
        return nullptr;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(file->data());
    // The cast fits, as the 64 MiB limit is far below the largest int.
    const int size = static_cast<int>(file->size());
    // The length test must come first: std::equal reads eight bytes from the file's data.
    if (file->size() < kPngSignature.size() || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes)) {
        error = path + ": not a PNG file";
        return nullptr;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // Reads only the header, so oversized dimensions are refused before any pixel memory is
    // allocated.
    if (!stbi_info_from_memory(bytes, size, &width, &height, &channels)) {
        error = path + ": " + stbi_failure_reason();
        return nullptr;
    }
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        error = path + ": " + std::to_string(width) + "x" + std::to_string(height) + " pixels; a texture is 1 to " +
                std::to_string(kMaxSide) + " pixels on each side";
        return nullptr;
    }
    // The final 4 makes stb expand every image to RGBA, whatever channel count the file has. At
    // the largest size allowed that is 4096 × 4096 × 4 bytes, or 64 MiB.
    unsigned char* data = stbi_load_from_memory(bytes, size, &width, &height, &channels, 4);
    if (!data) {
        error = path + ": " + stbi_failure_reason();
        return nullptr;
    }
    // Files list rows top-down; flip here rather than through stb's process-wide flip setting.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(height));
    for (int row = 0; row < height; ++row) {
        // In an image 3 rows high, output row 0 comes from decoded row 2, row 1 from row 1 and row
        // 2 from row 0.
        const unsigned char* source = data + rowBytes * static_cast<size_t>(height - 1 - row);
        std::copy(source, source + rowBytes, pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(row)));
    }
    // stb allocated this buffer, so it goes back through stb once the rows are copied.
    stbi_image_free(data);
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
    if (rgba.size() != rgba_.size()) throw std::invalid_argument("texture pixels must keep the texture's size");
    rgba_ = std::move(rgba);
    // Raised only after the size check, so a rejected call leaves both pixels and version
    // unchanged.
    ++version_;
}

}  // namespace platform
