/*
 * Turns a JSON list of scenes into entries numbered by position and finds them by number or name.
 * An invalid item makes the whole reading throw, so no partial list comes back. Lookups return
 * pointers into the list's own storage, or null when nothing matches.
 */
#include "platform/loading/BuildList.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/loading/SceneFile.h"

namespace platform {

BuildList::BuildList(std::vector<BuildEntry> entries) : entries_(std::move(entries)) {
    // Overwrites any index passed in, including Read's -1, so that an entry's index matches its
    // position, which ByIndex relies on.
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i].index = static_cast<int>(i);
}

BuildList BuildList::Read(const std::filesystem::path& file) {
    const nlohmann::json data = ReadJsonFile(file, file.string());
    if (!data.is_object() || !data.contains("scenes") || !data["scenes"].is_array()) {
        throw std::runtime_error(file.string() + ": expected {\"scenes\": [...]}");
    }
    std::vector<BuildEntry> entries;
    for (const auto& item : data["scenes"]) {
        if (!item.is_object() || !item.contains("name") || !item.contains("file") || !item["name"].is_string() ||
            !item["file"].is_string()) {
            // Earlier items were all added, so the size is this item's zero-based position: a bad
            // third item is "scene 2".
            throw std::runtime_error(file.string() + ": scene " + std::to_string(entries.size()) +
                                     " needs a \"name\" and a \"file\"");
        }
        entries.push_back({-1, item["name"].get<std::string>(), item["file"].get<std::string>()});
    }
    return BuildList(std::move(entries));
}

const BuildEntry* BuildList::ByIndex(int index) const {
    if (index < 0 || index >= size()) return nullptr;
    return &entries_[static_cast<size_t>(index)];
}

const BuildEntry* BuildList::ByName(const std::string& name) const {
    // With duplicate names, the lowest index wins.
    for (const auto& entry : entries_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace platform
