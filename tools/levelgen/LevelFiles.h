#pragma once

#include <string>
#include <utility>
#include <vector>

namespace levelgen {

/// The first and last level the generator writes; level 1 is laid out by hand.
inline constexpr int kFirstGeneratedLevel = 2;
inline constexpr int kLastGeneratedLevel = 20;

/// "scenes/level_07.json" for 7.
std::string LevelPath(int number);

/// Every file the generator owns, by path under content/, with its text as shipped.
std::vector<std::pair<std::string, std::string>> GeneratedFiles();

}  // namespace levelgen
