#include "platform/files/BoundedRead.h"

#include <fstream>
#include <system_error>

namespace platform {

std::optional<std::string> ReadBoundedFile(const std::filesystem::path& file, size_t maxBytes, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = std::filesystem::exists(file, ec) ? "not a regular file" : "cannot open the file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    // Read in chunks up to one byte past the bound instead of trusting the size: the file may
    // grow while it is read.
    std::string text;
    char chunk[1 << 16];
    while (text.size() <= maxBytes && in.read(chunk, sizeof chunk).gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
    }
    if (text.size() > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    return text;
}

}  // namespace platform
