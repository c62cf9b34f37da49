#pragma once

#include <string>

namespace platform {

/// Writes the current GL back buffer (the frame just drawn, before it is presented) as a PNG.
/// False with `error` set when there is no GL context or the file cannot be written whole.
bool SaveScreenshot(const std::string& pngPath, std::string& error);
bool SaveScreenshot(const std::string& pngPath);

}  // namespace platform
