#pragma once

/// Build indices the game names or computes.
namespace SceneNumbering {
inline constexpr int Home = 0;
inline constexpr int FirstLevel = 1;
inline constexpr int LastLevel = 20;

/// The scene after `activeIndex`: one higher, and the first level after the last.
inline int Next(int activeIndex) { return activeIndex == LastLevel ? FirstLevel : activeIndex + 1; }
}  // namespace SceneNumbering
