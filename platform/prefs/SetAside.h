#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// Moves a damaged store file, with the write-ahead log and index files SQLite keeps beside it,
/// to "<file>.corrupt-<UTC time>" in the same folder, so nothing is lost and a fresh store never
/// replays an old log. Returns the new path, or an empty path with `error` filled.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string& error);

}  // namespace platform
