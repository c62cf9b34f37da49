/*
 * Reads back an area the size of the current GL viewport and writes it as an image.
 */
#include "platform/render/Screenshot.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <vector>

namespace platform {

bool SaveScreenshot(const std::string& pngPath) {
    if (!SDL_GL_GetCurrentContext()) return false;
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2];
    const int height = viewport[3];
    if (width <= 0 || height <= 0) return false;
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // With an alignment of 8, a row of 3 pixels would be padded from 12 to 16 bytes and no longer
    // fit the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom-up, PNG rows top-down: write from the last row with a negative stride.
    const int stride = width * 4;
    // For a 2×3 image the stride is 8, so writing starts at byte 16.
    const unsigned char* lastRow = pixels.data() + static_cast<size_t>(stride) * static_cast<size_t>(height - 1);
    return stbi_write_png(pngPath.c_str(), width, height, 4, lastRow, -stride) != 0;
}

}  // namespace platform
