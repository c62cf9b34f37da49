#include "platform/json/JsonFile.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/files/BoundedRead.h"
#include "platform/json/JsonShape.h"

namespace platform {
namespace {

// Content stays well under the size bound; it keeps a hostile file from exhausting the memory.
constexpr size_t kMaxJsonFileBytes = 32u << 20;

}  // namespace

nlohmann::json ParseJsonText(const std::string& text, const std::string& label) {
    using nlohmann::json;
    // One scan of the text first (a parser callback per value would cost a fifth of a load).
    if (const std::string problem = JsonShapeProblem(text, kMaxJsonDepth); !problem.empty()) {
        throw ContentFileError(label + ": " + problem);
    }
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        // Syntax errors and numbers out of range ("1e999") alike.
        throw ContentFileError(label + ": not valid JSON: " + e.what());
    }
}

std::string ReadJsonText(const std::filesystem::path& file, const std::string& label) {
    std::string error;
    std::optional<std::string> text = ReadBoundedFile(file, kMaxJsonFileBytes, error);
    if (!text) throw ContentFileError(label + ": " + error);
    return std::move(*text);
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& label) {
    return ParseJsonText(ReadJsonText(file, label), label);
}

}  // namespace platform
