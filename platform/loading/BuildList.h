#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// One scene of the build: its index, its name and its file (relative to the content folder).
struct BuildEntry {
    int index = -1;
    std::string name;
    std::string file;
};

/// The scenes the game can load, by build index. Read from content/build.json:
///   {"scenes": [{"name": "Home", "file": "scenes/home.json"}, ...]}  (index = position)
class BuildList {
public:
    BuildList() = default;
    explicit BuildList(std::vector<BuildEntry> entries);

    /// Reads the list; throws std::runtime_error naming the file and the problem.
    static BuildList Read(const std::filesystem::path& file);

    const BuildEntry* ByIndex(int index) const;
    const BuildEntry* ByName(const std::string& name) const;
    int size() const { return static_cast<int>(entries_.size()); }
    const std::vector<BuildEntry>& entries() const { return entries_; }

private:
    std::vector<BuildEntry> entries_;
};

}  // namespace platform
