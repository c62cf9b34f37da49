#include "platform/display/Screen.h"

namespace platform::Screen {
namespace {
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
int currentWidth = kDefaultWidth;
int currentHeight = kDefaultHeight;
}  // namespace

int width() { return currentWidth; }
int height() { return currentHeight; }

void SetSize(int newWidth, int newHeight) {
    // A minimised window reports zero; keep at least one pixel so aspect ratios stay finite.
    currentWidth = newWidth > 0 ? newWidth : 1;
    currentHeight = newHeight > 0 ? newHeight : 1;
}

void ResetSize() {
    currentWidth = kDefaultWidth;
    currentHeight = kDefaultHeight;
}

}  // namespace platform::Screen
