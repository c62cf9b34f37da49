/*
 * Checks the generator's repeatability for a given seed and the bounds and spread of its draws.
 * Each test builds its own generator from a fixed seed, so no state passes between tests and a
 * failure repeats on the next run.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/math/Random.h"

namespace platform {
namespace {

// Takes the generator by reference so that the draws advance the caller's state; a second call
// continues the sequence.
std::vector<uint32_t> Draw(Random& random, int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(random.NextUInt());
    return values;
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42);
    Random b(42);
    EXPECT_EQ(Draw(a, 100), Draw(b, 100));
}

TEST(RandomTest, ReseedingRestartsTheSequence) {
    Random random(7);
    const auto first = Draw(random, 50);
    random.InitState(7);
    EXPECT_EQ(Draw(random, 50), first);
}

TEST(RandomTest, DifferentSeedsDiffer) {
    Random a(1);
    Random b(2);
    EXPECT_NE(Draw(a, 20), Draw(b, 20));
}

TEST(RandomTest, SequenceIsNotConstant) {
    Random random(3);
    const auto values = Draw(random, 1000);
    // Among 1000 draws of 32 bits a repeat is very unlikely, so 990 leaves ample slack.
    EXPECT_GT(std::set<uint32_t>(values.begin(), values.end()).size(), 990u);
}

TEST(RandomTest, FloatRangeStaysInBoundsAndSpreadsOut) {
    Random random(11);
    // Both start outside the range, so the first draw replaces them.
    float lowest = 100.0f;
    float highest = -100.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // The last 0.01 of a range 5 wide should receive about 40 of the 20000 draws.
    EXPECT_LT(lowest, -1.99f);
    EXPECT_GT(highest, 2.99f);
}

TEST(RandomTest, ValueIsInTheUnitInterval) {
    Random random(5);
    double sum = 0.0;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / 20000.0, 0.5, 0.02);
}

TEST(RandomTest, IntRangeExcludesTheMaximumAndHitsEveryValue) {
    Random random(9);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int v = random.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

// Equal or reversed bounds leave no value to choose, and the minimum comes back.
TEST(RandomTest, EmptyIntRangeGivesTheMinimum) {
    Random random(9);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomTest, InsideUnitSphere) {
    Random random(13);
    for (int i = 0; i < 2000; ++i) ASSERT_LE(random.insideUnitSphere().sqrMagnitude(), 1.0f);
}

}  // namespace
}  // namespace platform
