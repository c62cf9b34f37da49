#pragma once

#include <string>

namespace platform {
class BuildList;
}

/// Build indices the game names or computes. The levels follow home in play order, entries
/// named "Level 1", "Level 2", … in the build list; whatever follows them is not a level.
namespace SceneNumbering {
inline constexpr int Home = 0;
inline constexpr int FirstLevel = 1;

/// The build-list name of level `number` (1 for the first): "Level 1", "Level 2", …
std::string LevelName(int number);

/// How many levels the build list holds.
int LevelCount(const platform::BuildList& list);

/// Whether `index` is one of the build list's `levelCount` levels (not home, a menu or a demo).
inline bool IsLevel(int index, int levelCount) { return index >= FirstLevel && index <= levelCount; }

/// The scene after `activeIndex`: one higher, and the first level after the last.
inline int Next(int activeIndex, int levelCount) { return activeIndex >= levelCount ? FirstLevel : activeIndex + 1; }
}  // namespace SceneNumbering
