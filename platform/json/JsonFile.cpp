#include "platform/json/JsonFile.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/files/BoundedRead.h"

namespace platform {
namespace {

// Content stays well under the size bound; it keeps a hostile file from exhausting the memory.
constexpr size_t kMaxJsonFileBytes = 32u << 20;

// Deepest bracket nesting of the text, counted outside strings; stops counting past `limit`.
int BracketDepth(const std::string& text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

nlohmann::json ParseJsonText(const std::string& text, const std::string& label) {
    using nlohmann::json;
    // The parser keeps its own stack, but the values it builds are copied and freed recursively.
    // A scan of the brackets first: a parser callback per value would cost a fifth of a load.
    if (BracketDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        throw ContentFileError(label + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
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
