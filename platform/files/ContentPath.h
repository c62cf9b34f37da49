#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// `relative` below `root`, or an empty path with `error` set when the name could reach outside
/// the folder: empty, absolute, with a ".." step, or through a link that leads out.
std::filesystem::path ContentPathInside(const std::filesystem::path& root, const std::string& relative,
                                        std::string& error);

}  // namespace platform
