/*
 * Keeps each level's best time and stars in PlayerPrefs and formats times for display. Record
 * compares a finish with the stored values, writes improvements and returns what it found. Time
 * and stars are judged apart, so a slower run can still raise the stars.
 */
#include "game/keys/LevelRecords.h"

#include <cstdio>

#include "platform/prefs/PlayerPrefs.h"

using platform::PlayerPrefs::GetInt;
using platform::PlayerPrefs::SetInt;

std::string LevelRecords::BestTimeKey(int number) { return "Best_Time_Level" + std::to_string(number); }
std::string LevelRecords::StarsKey(int number) { return "Stars_Level" + std::to_string(number); }

int LevelRecords::BestMilliseconds(int number) { return GetInt(BestTimeKey(number)); }

int LevelRecords::Stars(int number) {
    // The store can hold anything another program wrote; the map counts 0 to 3 a level.
    const int stars = GetInt(StarsKey(number));
    return stars < 0 ? 0 : (stars > 3 ? 3 : stars);
}

int LevelRecords::TotalStars(int levelCount) {
    int total = 0;
    for (int number = 1; number <= levelCount; ++number) total += Stars(number);
    return total;
}

LevelRecords::Finish LevelRecords::Record(int number, int milliseconds, int stars) {
    Finish finish;
    finish.milliseconds = milliseconds;
    finish.stars = stars;
    // Read before the write below, or the result would report the new time as the previous best.
    finish.previousBest = BestMilliseconds(number);
    // A stored 0 or less means no finish yet; an equal time is no new best.
    finish.newBest = finish.previousBest <= 0 || milliseconds < finish.previousBest;
    if (finish.newBest) SetInt(BestTimeKey(number), milliseconds);
    if (stars > Stars(number)) SetInt(StarsKey(number), stars);
    return finish;
}

void LevelRecords::Clear(int levelCount) {
    for (int number = 1; number <= levelCount; ++number) {
        SetInt(BestTimeKey(number), 0);
        SetInt(StarsKey(number), 0);
    }
}

std::string LevelRecords::FormatTime(int milliseconds) {
    const int clamped = milliseconds < 0 ? 0 : milliseconds;
    // 62359 ms becomes 6235 hundredths: 1 minute, 62 % 60 = 2 seconds and 35 hundredths,
    // "1:02.35".
    const int hundredths = clamped / 10;
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d.%02d", hundredths / 6000, (hundredths / 100) % 60, hundredths % 100);
    return text;
}
