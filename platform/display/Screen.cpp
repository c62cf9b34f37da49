#include "platform/display/Screen.h"

namespace platform::Screen {
namespace {
int currentWidth = 1280;
int currentHeight = 720;
}  // namespace

int width() { return currentWidth; }
int height() { return currentHeight; }

void SetSize(int newWidth, int newHeight) {
    // A minimised window reports zero; keep at least one pixel so aspect ratios stay finite.
    currentWidth = newWidth > 0 ? newWidth : 1;
    currentHeight = newHeight > 0 ? newHeight : 1;
}

}  // namespace platform::Screen
