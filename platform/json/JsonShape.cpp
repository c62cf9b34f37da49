/*
 * Walks the text once with a stack of open brackets and returns at the first problem met. Syntax
 * errors such as a stray closing bracket are passed over and left to the parser. Open objects
 * share one key list, in which each frame's keys start at its firstKey.
 */
#include "platform/json/JsonShape.h"

#include <deque>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

struct Frame {
    bool isObject;
    bool expectingKey;
    size_t firstKey;  // where this object's keys start in the key list
};

}  // namespace

std::string JsonShapeProblem(std::string_view text, int maxDepth) {
    std::vector<Frame> frames;
    std::vector<std::string_view> keys;  // the keys of every open object, innermost last
    // A deque, since growing it at the end leaves earlier strings in place and `keys` holds views
    // into them.
    std::deque<std::string> decoded;     // keys written with escapes, as the parser reads them
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0') return "a NUL byte at offset " + std::to_string(i) + ", with text after it that a reader would ignore";
        if (c == '{' || c == '[') {
            if (static_cast<int>(frames.size()) >= maxDepth) return "nested deeper than " + std::to_string(maxDepth) + " levels";
            frames.push_back({c == '{', c == '{', keys.size()});
        } else if (c == '}' || c == ']') {
            if (frames.empty()) continue;  // the parser reports it
            keys.resize(frames.back().firstKey);
            frames.pop_back();
        } else if (c == ',') {
            if (!frames.empty() && frames.back().isObject) frames.back().expectingKey = true;
        } else if (c == '"') {
            const size_t begin = i;
            bool escaped = false;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\0') return "a NUL byte at offset " + std::to_string(i) + ", with text after it that a reader would ignore";
                if (text[i] == '\\') {
                    escaped = true;
                    // Steps over the escaped character, so \" does not end the string. This can
                    // carry i past the end, hence the >= below.
                    ++i;
                }
            }
            // Strings in arrays and string values stop here; only a key goes on.
            if (i >= text.size() || frames.empty() || !frames.back().expectingKey) continue;
            frames.back().expectingKey = false;
            std::string_view key = text.substr(begin + 1, i - begin - 1);
            if (escaped) {
                nlohmann::json value = nlohmann::json::parse(text.substr(begin, i - begin + 1), nullptr, false);
                if (!value.is_string()) continue;  // the parser reports the bad escape
                key = decoded.emplace_back(value.get<std::string>());
            }
            // Starts at firstKey, so {"a": {"a": 1}} passes: the inner object starts at 1, past
            // the outer key.
            for (size_t k = frames.back().firstKey; k < keys.size(); ++k) {
                if (keys[k] == key) return "the key '" + std::string(key) + "' is given twice in one object";
            }
            keys.push_back(key);
        }
    }
    return {};
}

}  // namespace platform
