#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Writes `bytes` as the whole of `file`; false with `error` set (naming the file and the reason)
/// when any part of it fails. A regular file is written beside itself and renamed into place, so a
/// full disk or a failed write leaves the old file as it was, never a short one; an existing
/// device or pipe (`/dev/stdout`, `/dev/full`) is written straight into, and its write checked.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace platform
