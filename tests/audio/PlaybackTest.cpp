/*
 * Tests the playback clock and the settings of AudioSource with no audio device, by giving
 * AudioSystem a null one. The runner advances in frames of 1/60 s and each frame moves the clip by
 * pitch / 60 seconds, so expected times and end frames follow by arithmetic. The last tests build
 * sources from scene data and by copying an object, and check that settings and clips arrive.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessRunner.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Time.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

// Silent engine: the clocks must hold without any device.
class PlaybackTest : public ::testing::Test {
protected:
    PlaybackTest() {
        runner.engine().AddSystem<AudioSystem>(nullptr);
        object = GameObject::Create("Speaker");
        source = object->AddComponent<AudioSource>();
        // Each test decides when to start the clip, so no frame is spent before its own Play.
        source->playOnAwake = false;
        source->clip = AudioClip::Tone(440, 1.0f);
    }
    HeadlessRunner runner;  // 1/60 s frames
    GameObject* object;
    AudioSource* source;
};

struct PitchCase {
    float pitch;
    int framesStillPlaying;  // of 1/60 s; one more frame ends a 1 s clip
};

class PitchedPlaybackTest : public PlaybackTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(PitchedPlaybackTest, OneSecondClipEndsAfterLengthOverPitch) {
    source->SetPitch(GetParam().pitch);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    runner.Step(GetParam().framesStillPlaying);
    EXPECT_TRUE(source->isPlaying());
    // For pitch 2 this is 29 * 2 / 60, about 0.967 s of the one-second clip.
    EXPECT_NEAR(source->time(), GetParam().framesStillPlaying * GetParam().pitch / 60.0f, 1e-4f);
    runner.Step();
    EXPECT_FALSE(source->isPlaying());
    // A clip that ends by itself goes back to 0 and does not rest at its length.
    EXPECT_EQ(source->time(), 0.0f);
}

// A one-second clip lasts 60 / pitch frames: 30 at pitch 2, so 29 still play. At pitch 8 it lasts
// 7.5 frames and ends within the eighth, which leaves 7.
INSTANTIATE_TEST_SUITE_P(Pitches, PitchedPlaybackTest,
                         ::testing::Values(PitchCase{2.0f, 29}, PitchCase{1.0f, 59}, PitchCase{0.5f, 119},
                                           PitchCase{3.0f, 19}, PitchCase{8.0f, 7}));

// A pitch above what a device resamples keeps its value for the caller; the clip is played, and
// its clock runs, at the backend's limit.
TEST_F(PlaybackTest, APitchAboveThePlaybackLimitIsKeptAndPlayedAtTheLimit) {
    source->SetPitch(24.0f);
    EXPECT_EQ(source->pitch(), 24.0f);
    EXPECT_EQ(source->playbackRate(), AudioSource::kMaxPlaybackRate);
    source->Play();
    // Three frames at an unlimited pitch of 24 would cover 1.2 s and end the clip, so a clock that
    // ignored the limit would show up here.
    runner.Step(3);
    EXPECT_NEAR(source->time(), 3 * AudioSource::kMaxPlaybackRate / 60.0f, 1e-4f);
}

TEST_F(PlaybackTest, APausedGameHoldsItsSoundsWhereTheyAre) {
    source->Play();
    runner.Step(30);
    const float heard = source->time();
    // The time scale is global, so it has to go back to 1 before the clock can be seen to run on,
    // and for the tests that follow.
    Time::SetTimeScale(0.0f);
    runner.Step(120);  // two seconds of a stopped clock: a one-second clip would have ended
    EXPECT_TRUE(source->isPlaying());
    // Compared exactly: the stopped clock may not add even a small amount.
    EXPECT_EQ(source->time(), heard);
    Time::SetTimeScale(1.0f);
    runner.Step(6);
    EXPECT_NEAR(source->time(), heard + 0.1f, 1e-4f);
}

TEST_F(PlaybackTest, LoopKeepsPlayingAndWrapsTheTime) {
    source->SetPitch(2.0f);
    source->loop = true;
    source->Play();
    // 75 frames at pitch 2 are 75 * 2 / 60 = 2.5 s, two full rounds and a half.
    runner.Step(75);  // 2.5 s of clip
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
}

TEST_F(PlaybackTest, PauseHoldsTheClockAndStopRewinds) {
    source->Play();
    runner.Step(30);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // The clip has half a second left, so these 60 frames would end it if the pause did not hold
    // the clock.
    runner.Step(60);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // 30 frames before the pause and 29 after it make 59, so the next one ends the clip.
    runner.Step(29);
    EXPECT_TRUE(source->isPlaying());
    runner.Step();
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    runner.Step(10);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(PlaybackTest, PlayAgainRestartsFromTheBeginning) {
    source->Play();
    runner.Step(45);
    source->Play();
    // 104 frames have run since the first Play; the source can still be playing only because the
    // second one started again from 0.
    runner.Step(59);
    EXPECT_TRUE(source->isPlaying());
    runner.Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(PlaybackTest, ZeroPitchHoldsStill) {
    source->SetPitch(0.0f);
    source->Play();
    runner.Step(600);
    // Pitch 0 is not a pause: the source counts as playing although its clock stands still for ten
    // seconds.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(PlaybackTest, WithoutAClipNothingPlays) {
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(PlaybackTest, PlayOnAwakeStartsOnEnableAndDisablingStops) {
    GameObject* other = GameObject::Create("Horn");
    // Inactive while the component is added and given its clip, so that activation is the moment
    // that starts it.
    other->SetActive(false);
    auto* horn = other->AddComponent<AudioSource>();
    horn->clip = AudioClip::Tone(220, 1.0f);
    EXPECT_FALSE(horn->isPlaying());
    other->SetActive(true);
    EXPECT_TRUE(horn->isPlaying());
    runner.Step(10);
    horn->SetEnabled(false);
    EXPECT_FALSE(horn->isPlaying());
    runner.Step(10);
    EXPECT_FALSE(horn->isPlaying());
    horn->SetEnabled(true);
    EXPECT_TRUE(horn->isPlaying());
    // Enabling again starts from the beginning and does not go on from where the sound was cut
    // off.
    EXPECT_EQ(horn->time(), 0.0f);
}

TEST_F(PlaybackTest, SetTimeStaysInsideTheClip) {
    source->Play();
    source->SetTime(0.75f);
    // From 0.75 s a quarter of a second is left, which is 15 frames: 14 still play and the next
    // one ends the clip.
    runner.Step(14);
    EXPECT_TRUE(source->isPlaying());
    runner.Step();
    EXPECT_FALSE(source->isPlaying());
    source->SetTime(5.0f);
    // Times are held between 0 and the clip length, here one second, also when the source is not
    // playing.
    EXPECT_EQ(source->time(), 1.0f);
    source->SetTime(-1.0f);
    EXPECT_EQ(source->time(), 0.0f);
}

// Sets one setting and reads it back.
using SetAndRead = float (*)(AudioSource&, float);
// Lambdas without captures convert to plain function pointers, so a case can carry the setting it
// tests. Each one returns what the getter reports after the set, so both halves are covered.
const SetAndRead kVolume = [](AudioSource& s, float v) { s.SetVolume(v); return s.volume(); };
const SetAndRead kPitch = [](AudioSource& s, float v) { s.SetPitch(v); return s.pitch(); };
const SetAndRead kSpatialBlend = [](AudioSource& s, float v) { s.SetSpatialBlend(v); return s.spatialBlend(); };
const SetAndRead kDopplerLevel = [](AudioSource& s, float v) { s.SetDopplerLevel(v); return s.dopplerLevel(); };

struct ClampCase {
    SetAndRead setting;
    float input;
    float expected;
};

class ClampTest : public PlaybackTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampTest, SettersClampIntoRange) {
    // Exact equality holds because an input in range must pass unchanged and any other must land
    // on the bound itself.
    EXPECT_EQ(GetParam().setting(*source, GetParam().input), GetParam().expected);
}

// Volume and spatial blend run from 0 to 1 and doppler level from 0 to 5. For pitch only the lower
// bound 0 is tested, and 24 must come back as it was set.
INSTANTIATE_TEST_SUITE_P(Cases, ClampTest,
                         ::testing::Values(ClampCase{kVolume, -1.0f, 0.0f}, ClampCase{kVolume, 0.3f, 0.3f},
                                           ClampCase{kVolume, 2.0f, 1.0f}, ClampCase{kPitch, -1.0f, 0.0f},
                                           ClampCase{kPitch, 1.5f, 1.5f}, ClampCase{kPitch, 5.0f, 5.0f},
                                           ClampCase{kPitch, 24.0f, 24.0f},
                                           ClampCase{kSpatialBlend, 1.5f, 1.0f}, ClampCase{kSpatialBlend, -0.5f, 0.0f},
                                           ClampCase{kDopplerLevel, 9.0f, 5.0f}, ClampCase{kDopplerLevel, -2.0f, 0.0f}));

// Values outside a field's range are refused at load (tests/content/FieldRangesTest.cpp).
TEST(AudioSceneDataTest, FieldsFromSceneDataAndClipsMadeFromNames) {
    HeadlessRunner runner;
    runner.engine().AddSystem<AudioSystem>(nullptr);
    // Whole numbers such as 0, 1 and 50 must be accepted for float fields, and the rolloff mode is
    // given by its name.
    ASSERT_TRUE(runner.scenes().RunSceneData(nlohmann::json::parse(R"({"objects": [{"name": "Engine",
        "components": [{"type": "AudioSource", "fields": {"clip": "tone:110:1.0", "volume": 0.75, "pitch": 0,
        "loop": true, "spatialBlend": 1, "maxDistance": 50, "rolloffMode": "Linear", "playOnAwake": true}}]}]})"),
                                             "audio.json"));
    auto* source = runner.scene().FindObjectOfType<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->volume(), 0.75f);
    EXPECT_EQ(source->pitch(), 0.0f);
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->spatialBlend(), 1.0f);
    EXPECT_EQ(source->maxDistance, 50.0f);
    EXPECT_EQ(source->rolloffMode, AudioRolloffMode::Linear);
    ASSERT_NE(source->clip, nullptr);
    EXPECT_EQ(source->clip->frequency(), AudioClip::kDefaultSampleRate);
    EXPECT_FLOAT_EQ(source->clip->length(), 1.0f);
    // Started by playOnAwake as the scene loaded; the pitch of 0 from the data does not prevent
    // that.
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioSceneDataTest, CopiesShareTheClipAndKeepTheirSettings) {
    HeadlessRunner runner;
    runner.engine().AddSystem<AudioSystem>(nullptr);
    GameObject* original = GameObject::Create("Coin");
    auto* source = original->AddComponent<AudioSource>();
    source->clip = AudioClip::Chime(880, 0.6f);
    source->SetPitch(1.5f);
    source->playOnAwake = false;
    auto* copy = GameObject::Instantiate(original, {}, Quaternion::identity())->GetComponent<AudioSource>();
    // Compares pointers: the copy refers to the same clip and does not duplicate the samples.
    EXPECT_EQ(copy->clip, source->clip);
    EXPECT_EQ(copy->pitch(), 1.5f);
    // The copied playOnAwake is false, so creating the copy does not make it sound.
    EXPECT_FALSE(copy->isPlaying());
}

}  // namespace
}  // namespace platform
