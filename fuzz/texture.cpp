// Texture files: anything may arrive where a PNG is expected.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::Scratch() / "texture.png";
    fuzz::WriteInput(file, data, size);
    std::string error;
    platform::Texture::Load(file.string(), error);
    return 0;
}
