#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace levelgen {

/// The first level the generator writes; level 1 is laid out by hand.
inline constexpr int kFirstGeneratedLevel = 2;

/// The last level the generator writes: the last level of the build list in `content`, or of
/// the project's own when that folder has none, so a level named in the list gets its scene
/// file from the next run. Throws std::runtime_error on a build list that cannot be read.
int LastGeneratedLevel(const std::filesystem::path& content);

/// "scenes/level_07.json" for 7.
std::string LevelPath(int number);

/// Every file the generator owns, by path under content/, with its text as shipped: the levels up
/// to `lastLevel`, the moving hazards' templates and the extra road pieces.
std::vector<std::pair<std::string, std::string>> GeneratedFiles(int lastLevel);

}  // namespace levelgen
