#pragma once

namespace platform {

/// The size of the drawing surface in pixels. Headless runs keep the default 1280×720; the window
/// sets it when it opens and when it is resized.
namespace Screen {
int width();
int height();
void SetSize(int width, int height);
/// Back to the headless default, 1280×720 (each engine does this as it ends).
void ResetSize();
}  // namespace Screen

}  // namespace platform
