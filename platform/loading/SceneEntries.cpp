#include "platform/loading/SceneEntries.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/json/JsonFile.h"
#include "platform/json/JsonShape.h"

namespace platform {
namespace {

// The file's own object and its "objects" array are the two levels above an entry.
constexpr int kEntryDepthAllowed = kMaxJsonDepth - 2;

/// Walks the text of a scene file. Every method returns false for anything unexpected: the caller
/// then gives up and the file is read whole.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() {
        SkipSpace();
        return at_ == text_.size();
    }

    bool Take(char c) {
        SkipSpace();
        if (at_ == text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }

    /// A key written plainly ("objects", no escapes), followed by its colon.
    bool Key(std::string_view& key) {
        if (!Take('"')) return false;
        const size_t begin = at_;
        while (at_ < text_.size() && text_[at_] != '"') {
            if (text_[at_] == '\\') return false;
            ++at_;
        }
        if (at_ == text_.size()) return false;
        key = text_.substr(begin, at_ - begin);
        ++at_;
        return Take(':');
    }

    /// A string value; its escapes are left for the parser to check.
    bool String(size_t& begin, size_t& end) {
        SkipSpace();
        begin = at_;
        if (!Take('"')) return false;
        if (!SkipStringRest()) return false;
        end = at_;
        return true;
    }

    /// An object value, from its brace to the matching one, nested at most `depthAllowed` deep.
    bool Object(size_t& begin, size_t& end, int depthAllowed) {
        SkipSpace();
        begin = at_;
        if (!Take('{')) return false;
        int depth = 1;
        while (depth > 0) {
            if (at_ == text_.size()) return false;
            const char c = text_[at_++];
            if (c == '"') {
                if (!SkipStringRest()) return false;
            } else if (c == '{' || c == '[') {
                if (++depth > depthAllowed) return false;
            } else if (c == '}' || c == ']') {
                --depth;
            }
        }
        end = at_;
        return true;
    }

private:
    void SkipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
            ++at_;
        }
    }

    // After an opening quote: up to and past the closing one.
    bool SkipStringRest() {
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '\\') {
                ++at_;
            } else if (c == '"') {
                return true;
            }
        }
        return false;
    }

    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

std::optional<SceneEntries> SceneEntries::Find(std::string_view text) {
    SceneEntries found;
    found.text_ = text;
    Scanner scan(text);
    bool sawObjects = false;
    bool sawName = false;
    if (!scan.Take('{')) return std::nullopt;
    do {
        std::string_view key;
        if (!scan.Key(key)) return std::nullopt;
        if (key == "objects" && !sawObjects) {
            sawObjects = true;
            if (!scan.Take('[')) return std::nullopt;
            if (!scan.Take(']')) {
                do {
                    Extent entry{};
                    if (!scan.Object(entry.begin, entry.end, kEntryDepthAllowed)) return std::nullopt;
                    found.entries_.push_back(entry);
                } while (scan.Take(','));
                if (!scan.Take(']')) return std::nullopt;
            }
        } else if (key == "name" && !sawName) {
            sawName = true;
            size_t begin = 0, end = 0;
            if (!scan.String(begin, end) || !nlohmann::json::accept(text.substr(begin, end - begin))) return std::nullopt;
        } else {
            return std::nullopt;
        }
    } while (scan.Take(','));
    if (!scan.Take('}') || !scan.AtEnd() || !sawObjects) return std::nullopt;
    return found;
}

std::optional<nlohmann::json> SceneEntries::Next() {
    if (next_ == entries_.size()) return std::nullopt;
    const Extent entry = entries_[next_++];
    const std::string_view entryText = text_.substr(entry.begin, entry.end - entry.begin);
    // A key given twice or a NUL byte: the parser would pass over them; the whole reading refuses them.
    if (const std::string problem = JsonShapeProblem(entryText, kEntryDepthAllowed); !problem.empty()) {
        throw std::runtime_error(problem);
    }
    return nlohmann::json::parse(entryText.begin(), entryText.end());
}

}  // namespace platform
