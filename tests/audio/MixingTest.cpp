/*
 * Measures what the mixer really produces: an OpenAL loopback device renders into memory, and the
 * tests take the peak or the frequency of the samples. A change to the source or the listener
 * reaches the device when the runner steps, so each test makes its change, steps, and then
 * renders. Most levels are compared as a share of a peak measured earlier in the same test, which
 * makes them independent of the device's overall gain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/HeadlessRunner.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

constexpr int kRate = 44100;

// Upward zero crossings per second, after skipping the resampler's first samples.
float MeasuredFrequency(const std::vector<float>& samples) {
    int crossings = 0;
    const size_t skip = 256;
    // Needs more than 256 samples. Of 8820 samples 8564 are counted, about 86 cycles at 441 Hz, so
    // one crossing more or less is an error of about 1.2 percent, inside the 2 percent the test
    // allows.
    for (size_t i = skip + 1; i < samples.size(); ++i) crossings += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1 : 0;
    return static_cast<float>(crossings) * kRate / static_cast<float>(samples.size() - skip);
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

class MixingTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto device = AudioDevice::OpenLoopback(kRate);
        // A skip in SetUp also keeps the test body from running, so the tests can use the system
        // and the source without checking for null.
        if (!device) GTEST_SKIP() << "ALC_SOFT_loopback is not available: mixing is not checked";
        system = &runner.engine().AddSystem<AudioSystem>(std::move(device));
        GameObject* camera = GameObject::Create("Camera");
        camera->AddComponent<AudioListener>();
        GameObject* speaker = GameObject::Create("Speaker");
        source = speaker->AddComponent<AudioSource>();
        source->playOnAwake = false;
        // Looping keeps the two-second clip from ending in the middle of a measurement.
        source->loop = true;
        // At 44100 Hz this is 100 samples per cycle, so a render of 4410 frames holds about 44
        // cycles and its peak is sure to include a crest.
        source->clip = AudioClip::Tone(441, 2.0f);
    }
    // One float per frame. Each call moves the mixer on by that many frames, so a render whose
    // result is dropped still uses up sound.
    std::vector<float> Render(int frames) {
        std::vector<float> samples(static_cast<size_t>(frames));
        EXPECT_TRUE(system->device()->Render(samples.data(), frames));
        return samples;
    }

    HeadlessRunner runner;
    AudioSystem* system = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(MixingTest, SilentUntilPlayed) {
    runner.Step();
    EXPECT_LT(Peak(Render(4410)), 1e-4f);
}

TEST_F(MixingTest, PitchTwoDoublesTheFrequency) {
    source->Play();
    runner.Step();
    const float base = MeasuredFrequency(Render(8820));
    EXPECT_NEAR(base, 441.0f, 441.0f * 0.02f);
    source->SetPitch(2.0f);
    runner.Step();
    const float doubled = MeasuredFrequency(Render(8820));
    EXPECT_NEAR(doubled / base, 2.0f, 0.04f);
}

TEST_F(MixingTest, VolumeScalesAndStopSilences) {
    source->Play();
    runner.Step();
    const float full = Peak(Render(4410));
    EXPECT_GT(full, 0.1f);
    source->SetVolume(0.25f);
    runner.Step();
    Render(512);  // let the gain change settle
    EXPECT_NEAR(Peak(Render(4410)) / full, 0.25f, 0.03f);
    source->Stop();
    runner.Step();
    Render(512);
    EXPECT_LT(Peak(Render(4410)), 1e-4f);
}

TEST_F(MixingTest, DistantPositionedSoundIsQuieter) {
    // Fully positional, so that distance alone decides the level.
    source->SetSpatialBlend(1.0f);
    source->minDistance = 1.0f;
    source->maxDistance = 100.0f;
    source->Play();
    source->transform()->SetPosition({0, 0, 1});
    runner.Step();
    Render(512);
    const float near = Peak(Render(4410));
    source->transform()->SetPosition({0, 0, 20});
    runner.Step();
    Render(512);
    const float far = Peak(Render(4410));
    EXPECT_GT(near, 0.05f);
    // At twenty times the distance less than a fifth of the level may remain; the bound is loose
    // and does not pin down the exact rolloff.
    EXPECT_LT(far, near * 0.2f);
}

struct ListenerVolumeCase {
    const char* name;
    bool music;
    float soundVolume;
    float musicVolume;
    float expectedShare;  // of the full-volume peak
};

class ListenerVolume : public MixingTest, public ::testing::WithParamInterface<ListenerVolumeCase> {
protected:
    void TearDown() override {
        // The volumes are static and would carry over into the next test, whose full-level
        // measurement needs both at 1. TearDown also runs after a failed ASSERT.
        AudioListener::soundVolume = 1.0f;
        AudioListener::musicVolume = 1.0f;
    }
};

TEST_P(ListenerVolume, EachKindOfSoundFollowsItsOwnVolume) {
    const ListenerVolumeCase& c = GetParam();
    source->music = c.music;
    source->Play();
    runner.Step();
    const float full = Peak(Render(4410));
    ASSERT_GT(full, 0.1f);
    AudioListener::soundVolume = c.soundVolume;
    AudioListener::musicVolume = c.musicVolume;
    runner.Step();
    Render(512);  // let the gain change settle
    EXPECT_NEAR(Peak(Render(4410)) / full, c.expectedShare, 0.03f);
}

// Each kind is tried with its own volume lowered and with the other one at zero, where its level
// must not move. The names become part of the test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(Mixing, ListenerVolume,
                         ::testing::Values(ListenerVolumeCase{"EffectQuieter", false, 0.5f, 1.0f, 0.5f},
                                           ListenerVolumeCase{"EffectIgnoresMusic", false, 1.0f, 0.0f, 1.0f},
                                           ListenerVolumeCase{"MusicQuieter", true, 1.0f, 0.3f, 0.3f},
                                           ListenerVolumeCase{"MusicIgnoresEffects", true, 0.0f, 1.0f, 1.0f},
                                           ListenerVolumeCase{"EffectSilenced", false, 0.0f, 1.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The system tells the device only what changed, so every change after quiet frames must still
// arrive, and pausing, resuming, stopping and playing again must reach the voice.
TEST_F(MixingTest, ChangesAfterQuietFramesReachTheVoice) {
    source->Play();
    runner.Step(10);
    const float full = Peak(Render(4410));
    EXPECT_GT(full, 0.1f);
    runner.Step(10);  // nothing changes for a while
    source->SetVolume(0.5f);
    runner.Step();
    Render(512);
    EXPECT_NEAR(Peak(Render(4410)) / full, 0.5f, 0.03f);

    source->Pause();
    // Several frames pass, so the silence must last beyond the frame that made the change.
    runner.Step(3);
    Render(512);
    EXPECT_LT(Peak(Render(4410)), 1e-4f) << "paused";
    source->UnPause();
    runner.Step();
    Render(512);
    // Still half of the first peak: the volume set before the pause is kept.
    EXPECT_NEAR(Peak(Render(4410)) / full, 0.5f, 0.03f) << "resumed";

    source->Stop();
    runner.Step(3);
    Render(512);
    EXPECT_LT(Peak(Render(4410)), 1e-4f) << "stopped";
    // Set while nothing plays, so the next Play has to pick up the volume along with the start.
    source->SetVolume(1.0f);
    source->Play();
    runner.Step();
    Render(512);
    EXPECT_NEAR(Peak(Render(4410)) / full, 1.0f, 0.05f) << "played again at the new volume";
}

}  // namespace
}  // namespace platform
