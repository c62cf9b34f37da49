#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The whole content of a regular file of at most `maxBytes` bytes, or nothing with `error` set
/// (missing, not a regular file — a device or a pipe could be endless — or too large).
std::optional<std::string> ReadBoundedFile(const std::filesystem::path& file, size_t maxBytes, std::string& error);

}  // namespace platform
