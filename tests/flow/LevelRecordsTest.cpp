/*
 * Checks how finish times are shown, how a level's best time and stars are kept, and how a time
 * turns into stars. The tests that touch stored records use a fixture with an in-memory store of
 * their own, while the formatting and star rules are plain functions and need none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/flow/RaceClock.h"
#include "game/keys/LevelRecords.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"

using namespace platform;

namespace {

class LevelRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Use(PreferenceStore::OpenInMemory()); }
    void TearDown() override { PlayerPrefs::Use(nullptr); }
};

// Cutting keeps 59999 ms at 0:59.99 instead of rounding up to a minute. 125678 ms is 2 minutes, 5
// seconds and 678 ms, of which 67 hundredths are shown. A negative time shows as zero, and minutes
// run on past 59 with no hours.
TEST(LevelRecordsFormat, ShowsMinutesSecondsAndHundredthsCutTowardZero) {
    const struct {
        int milliseconds;
        const char* shown;
    } cases[] = {{0, "0:00.00"},      {9, "0:00.00"},       {10, "0:00.01"},      {22540, "0:22.54"}, {59999, "0:59.99"},
                 {60000, "1:00.00"}, {125678, "2:05.67"}, {-500, "0:00.00"}, {6000000, "100:00.00"}};
    for (const auto& c : cases) EXPECT_EQ(LevelRecords::FormatTime(c.milliseconds), c.shown) << c.milliseconds;
}

TEST_F(LevelRecordsTest, AFinishKeepsTheBestTimeAndTheMostStarsAndLowersNothing) {
    const struct {
        int milliseconds;
        int stars;
        bool newBest;
        // The best before this finish, with 0 meaning that none was stored.
        int previousBest;
        int storedBest;
        int storedStars;
    } runs[] = {
        {30000, 1, true, 0, 30000, 1},   // the first finish is a best
        {31000, 2, false, 30000, 30000, 2},  // slower, yet more stars (another car)
        {30000, 1, false, 30000, 30000, 2},  // a tie is no new best
        {28500, 1, true, 30000, 28500, 2},   // faster, fewer stars: the stars stay
    };
    // The rows share one store and build on each other, so their order matters.
    for (const auto& run : runs) {
        const LevelRecords::Finish finish = LevelRecords::Record(4, run.milliseconds, run.stars);
        EXPECT_EQ(finish.newBest, run.newBest) << run.milliseconds;
        EXPECT_EQ(finish.previousBest, run.previousBest) << run.milliseconds;
        EXPECT_EQ(PlayerPrefs::GetInt("Best_Time_Level4"), run.storedBest) << run.milliseconds;
        EXPECT_EQ(PlayerPrefs::GetInt("Stars_Level4"), run.storedStars) << run.milliseconds;
    }
    EXPECT_EQ(LevelRecords::BestMilliseconds(3), 0) << "another level is untouched";
}

// Each level's stars are held to 0 to 3 as they are added: 3, 7 and -4 count as 3 + 3 + 0 = 6, and
// level 4 brings 2 more for 8.
TEST_F(LevelRecordsTest, TheTotalCountsZeroToThreeStarsALevelWhateverTheStoreHolds) {
    PlayerPrefs::SetInt(LevelRecords::StarsKey(1), 3);
    PlayerPrefs::SetInt(LevelRecords::StarsKey(2), 7);   // written by something else
    PlayerPrefs::SetInt(LevelRecords::StarsKey(3), -4);
    PlayerPrefs::SetInt(LevelRecords::StarsKey(4), 2);
    EXPECT_EQ(LevelRecords::TotalStars(3), 6);
    EXPECT_EQ(LevelRecords::TotalStars(4), 8);
    LevelRecords::Clear(4);
    EXPECT_EQ(LevelRecords::TotalStars(4), 0);
}

// Both limits are inclusive: 23.7 s still earns three stars and 23.71 s drops to two.
TEST(RaceClockStars, ThreeWithinTheFirstTimeTwoWithinTheSecondOneForAnyFinish) {
    const std::vector<float> times{23.7f, 27.1f};
    const struct {
        float seconds;
        int stars;
    } cases[] = {{10.0f, 3}, {23.7f, 3}, {23.71f, 2}, {27.1f, 2}, {27.2f, 1}, {600.0f, 1}};
    for (const auto& c : cases) EXPECT_EQ(RaceClock::StarsFor(c.seconds, times), c.stars) << c.seconds;
    EXPECT_EQ(RaceClock::StarsFor(5.0f, {}), 1) << "a level without star times gives one for finishing";
}

}  // namespace
