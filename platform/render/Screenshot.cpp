#include "platform/render/Screenshot.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <vector>

#include "platform/files/WholeFileWrite.h"

namespace platform {

bool SaveScreenshot(const std::string& pngPath, std::string& error) {
    if (!SDL_GL_GetCurrentContext()) {
        error = "no picture to save: nothing is drawn without a window";
        return false;
    }
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2];
    const int height = viewport[3];
    if (width <= 0 || height <= 0) {
        error = "no picture to save: the drawn frame is empty";
        return false;
    }
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom-up, PNG rows top-down: write from the last row with a negative stride.
    const int stride = width * 4;
    const unsigned char* lastRow = pixels.data() + static_cast<size_t>(stride) * static_cast<size_t>(height - 1);
    // Encoded in memory and written by us: stb's own file writer does not check its writes, so a
    // full disk would pass for a saved picture.
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, width, height, 4, lastRow, -stride) == 0) {
        error = "could not encode the picture";
        return false;
    }
    return WriteWholeFile(pngPath, png, error);
}

bool SaveScreenshot(const std::string& pngPath) {
    std::string ignored;
    return SaveScreenshot(pngPath, ignored);
}

}  // namespace platform
