#pragma once

#include <string>

namespace platform {

/// Writes the current GL back buffer (the frame just drawn, before it is presented) as a PNG.
/// False when there is no GL context or the file cannot be written.
bool SaveScreenshot(const std::string& pngPath);

}  // namespace platform
