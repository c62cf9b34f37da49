#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// The entries of a scene file's "objects" list, found in the file's text and parsed one at a time,
/// so a large scene never holds all of its data as parsed values at once (freeing such a tree
/// afterwards, out of the cache, cost more per object than reading it).
class SceneEntries {
public:
    /// Where the entries of `text` lie; nothing when the text is not a plain scene file:
    /// {"objects": [{...}, ...]} with at most a text "name" beside it, keys written without escapes,
    /// nesting within the JSON bound. Such a file is read whole instead, which also explains what is
    /// wrong with it. The text must outlive the result.
    static std::optional<SceneEntries> Find(std::string_view text);

    /// How many entries the list has.
    size_t size() const { return entries_.size(); }
    /// The next entry, parsed; nothing after the last. Throws the parser's error for an entry that
    /// is not valid JSON, and an error for one whose shape a whole reading refuses (a key given
    /// twice, a NUL byte).
    std::optional<nlohmann::json> Next();

private:
    struct Extent {
        size_t begin, end;
    };

    std::string_view text_;
    std::vector<Extent> entries_;
    size_t next_ = 0;
};

}  // namespace platform
