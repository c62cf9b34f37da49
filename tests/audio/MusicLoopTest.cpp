#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "platform/audio/MusicLoop.h"

namespace platform {
namespace {

double Rms(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(std::max<size_t>(to - from, 1)));
}

TEST(MusicPlan, ASeedAlwaysGivesTheSameTuneAndSeedsGiveManyTunes) {
    std::set<std::tuple<float, int, bool, int>> kinds;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        const MusicPlan plan = PlanMusic(seed);
        EXPECT_EQ(PlanMusic(seed).chords, plan.chords) << seed;
        EXPECT_GE(plan.beatsPerMinute, 100.0f);
        EXPECT_LE(plan.beatsPerMinute, 130.0f);
        for (int degree : plan.chords) {
            EXPECT_GE(degree, 0);
            EXPECT_LE(degree, 6);
        }
        kinds.insert({plan.beatsPerMinute, plan.tonic, plan.minor, plan.chords[1]});
    }
    EXPECT_GT(kinds.size(), 20u);
}

// The loop the game plays: as long as its bars, loud but never clipping, with a beat, and silent
// before the seam so that it repeats without a click.
TEST(MusicLoop, FillsItsBarsUnderThePeakAndMeetsItselfInSilence) {
    for (uint32_t seed : {1u, 2u, 7u}) {
        const MusicPlan plan = PlanMusic(seed);
        const AudioClipPtr clip = MakeMusicLoop(plan, 22050);
        const std::vector<float>& s = clip->data();
        ASSERT_EQ(clip->frequency(), 22050);
        EXPECT_NEAR(clip->length(), plan.seconds(), 1.0f / 22050) << seed;
        float peak = 0.0f;
        for (float x : s) {
            ASSERT_TRUE(std::isfinite(x));
            peak = std::max(peak, std::fabs(x));
        }
        EXPECT_NEAR(peak, 0.8f, 1e-4f);
        EXPECT_GT(Rms(s, 0, s.size()), 0.08) << "a tune, not a whisper";
        // The seam: every note has died away in the last 5 ms, so the loop starts again from
        // silence, as a bar does after a rest.
        const size_t tail = 22050 / 200;
        EXPECT_LT(Rms(s, s.size() - tail, s.size()), 1e-3) << seed;
        // The kick: the tenth of a beat after the downbeat is louder than the tenth just before it.
        const double beat = 60.0 / plan.beatsPerMinute;
        for (int bar = 1; bar < plan.bars; ++bar) {
            const size_t downbeat = static_cast<size_t>(std::lround(bar * 4 * beat * 22050));
            const size_t tenth = static_cast<size_t>(beat * 0.1 * 22050);
            EXPECT_GT(Rms(s, downbeat, downbeat + tenth), 1.5 * Rms(s, downbeat - tenth, downbeat)) << "bar " << bar;
        }
    }
}

TEST(MusicLoop, DifferentPlansSoundDifferentAndOneDoesTheSameEveryTime) {
    const auto a = MakeMusicLoop(PlanMusic(1)), again = MakeMusicLoop(PlanMusic(1));
    EXPECT_EQ(a->data(), again->data());
    MusicPlan other = PlanMusic(1);
    other.tonic += 2;
    const auto b = MakeMusicLoop(other);
    ASSERT_EQ(a->samples(), b->samples());
    EXPECT_NE(a->data(), b->data());
}

}  // namespace
}  // namespace platform
