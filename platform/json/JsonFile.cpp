#include "platform/json/JsonFile.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/files/BoundedRead.h"

namespace platform {
namespace {

// Content nests a few levels and stays well under the size bound; both keep a hostile file from
// exhausting the stack or the memory.
constexpr int kMaxJsonDepth = 128;
constexpr size_t kMaxJsonFileBytes = 32u << 20;

}  // namespace

nlohmann::json ParseJsonText(const std::string& text, const std::string& label) {
    using nlohmann::json;
    // The parser keeps its own stack, but the values it builds are copied and freed recursively.
    const json::parser_callback_t depthLimit = [&label](int depth, json::parse_event_t, json&) {
        if (depth > kMaxJsonDepth) {
            throw ContentFileError(label + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        }
        return true;
    };
    try {
        return json::parse(text, depthLimit);
    } catch (const json::exception& e) {
        // Syntax errors and numbers out of range ("1e999") alike.
        throw ContentFileError(label + ": not valid JSON: " + e.what());
    }
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& label) {
    std::string error;
    const std::optional<std::string> text = ReadBoundedFile(file, kMaxJsonFileBytes, error);
    if (!text) throw ContentFileError(label + ": " + error);
    return ParseJsonText(*text, label);
}

}  // namespace platform
