#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// A content file (scene, template, material, mesh) that cannot be used; the message names the
/// file, and for scene data also the object and field.
class ContentFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Deepest nesting a content file may have: the values a parse builds are copied and freed
/// recursively, so the bound keeps a hostile file from exhausting the stack.
constexpr int kMaxJsonDepth = 128;

/// A content file's text, not yet parsed; throws ContentFileError naming the file by `label` when
/// it is missing, not a regular file or too large.
std::string ReadJsonText(const std::filesystem::path& file, const std::string& label);
/// Reads a content file's JSON text; throws ContentFileError naming the file by `label` for
/// anything that stops it (missing, not a regular file, too large, nested too deep, not JSON, a
/// number out of range).
nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& label);
/// The same for text already in memory.
nlohmann::json ParseJsonText(const std::string& text, const std::string& label);

}  // namespace platform
