/*
 * Tests audio clips from three origins: generated by formula, read from WAV files, and named by a
 * string in scene data. The WAV files are assembled byte by byte and written to a content folder,
 * so the expected samples are known exactly. For the names, a fixture loads a scene with one
 * AudioSource and hands back the clip it received, or null when the scene was refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/HeadlessRunner.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/MusicLoop.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "tests/support/ContentFolder.h"

namespace platform {
namespace {

// Upward zero crossings per second of the clip's samples.
float CrossingRate(const std::vector<float>& samples, int sampleRate) {
    int crossings = 0;
    // A rise needs a negative sample before it, so a clip can miss one crossing at its start. Over
    // 0.5 s one crossing is 2 Hz, which the tolerances of the callers leave room for.
    for (size_t i = 1; i < samples.size(); ++i) crossings += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1 : 0;
    return static_cast<float>(crossings) * static_cast<float>(sampleRate) / static_cast<float>(samples.size());
}

// Writes the low bytes of the value, least significant first, whatever the byte order of the host:
// 3 in four bytes becomes 03 00 00 00. The count must not exceed 4, the width of the value.
void Append(std::string& bytes, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A canonical RIFF WAV with one fmt chunk (and an odd-sized chunk before the data, to test padding).
std::string Wav(int format, int channels, int rate, int bits, const std::string& sampleBytes) {
    std::string fmt;
    Append(fmt, static_cast<uint32_t>(format), 2);
    Append(fmt, static_cast<uint32_t>(channels), 2);
    Append(fmt, static_cast<uint32_t>(rate), 4);
    // Bytes per second, followed by bytes per frame: 16-bit mono at 22050 Hz gives 44100 and 2.
    Append(fmt, static_cast<uint32_t>(rate * channels * bits / 8), 4);
    Append(fmt, static_cast<uint32_t>(channels * bits / 8), 2);
    Append(fmt, static_cast<uint32_t>(bits), 2);
    std::string body = "WAVEfmt ";
    Append(body, static_cast<uint32_t>(fmt.size()), 4);
    body += fmt;
    body += "LIST";
    // The chunk states 3 bytes but takes up 4, as RIFF chunks start at even offsets. A reader that
    // ignores the padding would look for the data chunk one byte too early.
    Append(body, 3, 4);
    body += "abc";
    body.push_back('\0');  // pad byte
    body += "data";
    Append(body, static_cast<uint32_t>(sampleBytes.size()), 4);
    body += sampleBytes;
    std::string file = "RIFF";
    // The RIFF size counts what follows it, so the 8 bytes of the tag and the size itself are left
    // out.
    Append(file, static_cast<uint32_t>(body.size()), 4);
    return file + body;
}

TEST(GeneratedClipTest, ToneHasItsFrequencyLengthAndShape) {
    const auto tone = AudioClip::Tone(110, 1.0f);
    EXPECT_EQ(tone->frequency(), 44100);
    EXPECT_EQ(tone->samples(), 44100);
    EXPECT_FLOAT_EQ(tone->length(), 1.0f);
    EXPECT_NEAR(CrossingRate(tone->data(), tone->frequency()), 110.0f, 1.5f);
    const auto square = AudioClip::Tone(100, 0.1f, WaveShape::Square, 8000);
    EXPECT_EQ(square->samples(), 800);
    for (float s : square->data()) EXPECT_EQ(std::fabs(s), 1.0f);
    // At 8000 Hz a 100 Hz wave has 80 samples per cycle, so sample 40 is the middle of the rise
    // from -1 to 1.
    const auto saw = AudioClip::Tone(100, 0.1f, WaveShape::Saw, 8000);
    EXPECT_FLOAT_EQ(saw->data()[0], -1.0f);
    EXPECT_FLOAT_EQ(saw->data()[40], 0.0f);  // halfway through the first cycle
}

TEST(GeneratedClipTest, NoiseIsBoundedAndRepeatableBySeed) {
    const auto a = AudioClip::Noise(0.5f, 3);
    const auto b = AudioClip::Noise(0.5f, 3);
    const auto c = AudioClip::Noise(0.5f, 4);
    EXPECT_FLOAT_EQ(a->length(), 0.5f);
    EXPECT_EQ(a->data(), b->data());
    EXPECT_NE(a->data(), c->data());
    // ASSERT stops at the first bad sample instead of reporting thousands.
    for (float s : a->data()) ASSERT_LE(std::fabs(s), 1.0f);
}

TEST(GeneratedClipTest, ChimeFadesOut) {
    const auto chime = AudioClip::Chime(880, 0.6f);
    float early = 0.0f, late = 0.0f;
    // Peaks over 2000 samples at either end are compared, since a single sample may happen to lie
    // near a zero crossing.
    for (int i = 0; i < 2000; ++i) {
        early = std::max(early, std::fabs(chime->data()[static_cast<size_t>(i)]));
        late = std::max(late, std::fabs(chime->data()[chime->data().size() - 1 - static_cast<size_t>(i)]));
    }
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(late, early * 0.05f);
}

TEST(GeneratedClipTest, Pcm16ClipsAtFullScale) {
    const AudioClip clip("c", {0.0f, 0.5f, -1.0f, 2.0f}, 8000);
    // The scale is 32767: 0.5 becomes 16383.5 and rounds to 16384, -1 becomes -32767, and 2 is cut
    // to full scale.
    EXPECT_EQ(clip.ToPcm16(), (std::vector<int16_t>{0, 16384, -32767, 32767}));
}

TEST(WavTest, ReadsSixteenBitMono) {
    ContentFolder folder;
    std::string samples;
    const int16_t values[] = {0, 16384, -16384, 32767, -32768};
    // The cast to uint16_t keeps the two's complement bits: -16384 becomes 0xC000, stored as 00
    // C0.
    for (int16_t v : values) Append(samples, static_cast<uint16_t>(v), 2);
    folder.Write("beep.wav", Wav(1, 1, 22050, 16, samples));
    const auto clip = AudioClip::LoadWav(folder.root() / "beep.wav");
    EXPECT_EQ(clip->frequency(), 22050);
    ASSERT_EQ(clip->samples(), 5);
    EXPECT_FLOAT_EQ(clip->length(), 5.0f / 22050.0f);
    // Reading divides by 32768, unlike the 32767 used by ToPcm16, so -32768 is exactly -1 and
    // 32767 stays just below 1. Division by a power of two is exact, which permits comparing with
    // equality.
    EXPECT_EQ(clip->data(), (std::vector<float>{0.0f, 0.5f, -0.5f, 32767.0f / 32768.0f, -1.0f}));
}

TEST(WavTest, MixesStereoEightBitDownToMono) {
    ContentFolder folder;
    // Left, right: (255, 1) averages to silence; (192, 192) to +0.5.
    const std::string samples{static_cast<char>(255), static_cast<char>(1), static_cast<char>(192), static_cast<char>(192)};
    // Eight-bit WAV samples are unsigned with silence at 128: 255 and 1 give 127/128 and -127/128,
    // which cancel, and 192 gives 64/128. Four bytes in two channels make two frames.
    folder.Write("s.wav", Wav(1, 2, 8000, 8, samples));
    const auto clip = AudioClip::LoadWav(folder.root() / "s.wav");
    ASSERT_EQ(clip->samples(), 2);
    EXPECT_FLOAT_EQ(clip->data()[0], 0.0f);
    EXPECT_FLOAT_EQ(clip->data()[1], 0.5f);
}

TEST(WavTest, ReadsFloatSamples) {
    ContentFolder folder;
    std::string samples;
    for (float v : {0.25f, -0.75f}) {
        uint32_t bits;
        // Copies the bit pattern; a cast would convert the value and turn 0.25 into 0.
        std::memcpy(&bits, &v, 4);
        Append(samples, bits, 4);
    }
    folder.Write("f.wav", Wav(3, 1, 48000, 32, samples));
    EXPECT_EQ(AudioClip::LoadWav(folder.root() / "f.wav")->data(), (std::vector<float>{0.25f, -0.75f}));
}

TEST(WavTest, BadFilesThrowNamingTheFile) {
    ContentFolder folder;
    folder.Write("text.wav", "hello, not a wave");
    // The chunks are well formed here, so the refusal has to come from the sample format.
    folder.Write("adpcm.wav", Wav(2, 1, 8000, 4, "ab"));
    for (const char* name : {"text.wav", "adpcm.wav", "missing.wav"}) {
        try {
            AudioClip::LoadWav(folder.root() / name);
            // Records the failure without leaving the loop, so the remaining names are still
            // tried.
            ADD_FAILURE() << name << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

class ClipNameTest : public ::testing::Test {
protected:
    ClipNameTest() {
        runner.engine().AddSystem<AudioSystem>(nullptr);
        runner.scenes().SetContentRoot(folder.root());
    }
    // Passes the name through the scene loader, as scene content would, and not straight to a clip
    // function.
    AudioClipPtr Load(const std::string& clipName) {
        const nlohmann::json scene = {
            {"objects",
             {{{"name", "Speaker"}, {"components", {{{"type", "AudioSource"}, {"fields", {{"clip", clipName}}}}}}}}}};
        if (!runner.scenes().RunSceneData(scene, "sounds.json")) return nullptr;
        return runner.scene().FindObjectOfType<AudioSource>()->clip;
    }
    // Declared before the runner and so destroyed after it: the content root outlives the engine
    // that reads from it.
    ContentFolder folder;
    HeadlessRunner runner;
};

TEST_F(ClipNameTest, GeneratedNames) {
    const auto tone = Load("tone:220:0.5");
    ASSERT_NE(tone, nullptr);
    EXPECT_FLOAT_EQ(tone->length(), 0.5f);
    EXPECT_NEAR(CrossingRate(tone->data(), tone->frequency()), 220.0f, 2.5f);
    // The first clip is still held here, so equal pointers mean one object and not a reused
    // address.
    EXPECT_EQ(Load("tone:220:0.5"), tone);  // made once, shared
    const auto square = Load("tone:100:0.2:square");
    ASSERT_NE(square, nullptr);
    // A sine of 100 Hz at 44100 Hz would be about 0.14 at this sample, so full level shows that
    // the shape was read from the name.
    EXPECT_EQ(std::fabs(square->data()[10]), 1.0f);
    ASSERT_NE(Load("noise:0.25"), nullptr);
    EXPECT_FLOAT_EQ(Load("noise:0.25")->length(), 0.25f);
    ASSERT_NE(Load("chime:880:0.6"), nullptr);
    EXPECT_FLOAT_EQ(Load("chime:880:0.6")->length(), 0.6f);
    const auto music = Load("music:3");
    ASSERT_NE(music, nullptr);
    EXPECT_NEAR(music->length(), PlanMusic(3).seconds(), 1e-3f);
}

TEST_F(ClipNameTest, WavPathUnderTheContentFolder) {
    std::string samples;
    for (int i = 0; i < 100; ++i) Append(samples, 0, 2);
    folder.Write("sounds/horn.wav", Wav(1, 1, 11025, 16, samples));
    const auto clip = Load("sounds/horn.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency(), 11025);
    EXPECT_EQ(clip->samples(), 100);
}

TEST_F(ClipNameTest, BadNamesRefuseTheSceneNamingTheField) {
    // Covers a part that is no number, missing and surplus parts, an unknown shape, negative
    // values and a file that does not exist.
    for (const char* bad : {"tone:abc:1", "tone:110", "tone:110:1:wobble", "noise:-1", "chime:880", "music:", "music:1:2", "music:-4", "sounds/none.wav"}) {
        LogCapture capture;
        EXPECT_EQ(Load(bad), nullptr) << bad;
        // One refusal gives exactly one line. ASSERT is needed because the checks below index the
        // first line.
        ASSERT_EQ(capture.lines.size(), 1u) << bad;
        EXPECT_NE(capture.lines[0].text.find("field 'clip'"), std::string::npos) << capture.lines[0].text;
        EXPECT_NE(capture.lines[0].text.find("'Speaker'"), std::string::npos) << capture.lines[0].text;
    }
}

}  // namespace
}  // namespace platform
