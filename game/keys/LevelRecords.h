#pragma once

#include <string>

/// Our own progress keys beside the ones the showroom and the levels keep: the best finish time and
/// the most stars of each level, by level number ("Level 3" is level 3), so a level added to the
/// build list moves no other level's records. A key never written reads 0: no finish yet.
namespace LevelRecords {
/// Best finish time of level `number` in milliseconds: "Best_Time_Level3".
std::string BestTimeKey(int number);
/// Most stars level `number` ever earned, 0 to 3: "Stars_Level3".
std::string StarsKey(int number);

int BestMilliseconds(int number);
int Stars(int number);
/// The stars of levels 1 .. `levelCount` added up.
int TotalStars(int levelCount);

/// What one finish did to a level's records.
struct Finish {
    int milliseconds = 0;
    /// The best before this finish; 0 when there was none.
    int previousBest = 0;
    bool newBest = false;
    int stars = 0;
};
/// Stores a finish of level `number`: its time when it beats the best (or there was none), its
/// stars when they are more than the level has. Nothing is ever lowered.
Finish Record(int number, int milliseconds, int stars);

/// Back to no finishes: every level's records written 0 (none deleted).
void Clear(int levelCount);

/// A time as a race clock shows it: minutes, seconds and hundredths, "1:02.35"; cut toward zero,
/// so a clock never shows a hundredth that has not passed. Negative times read as 0.
std::string FormatTime(int milliseconds);
}  // namespace LevelRecords
