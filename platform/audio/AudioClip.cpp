/*
 * Builds mono float sound, either computed sample by sample or decoded from a WAV file. The
 * generators turn a length into a sample count, fill a vector and hand it to a new clip; the tones
 * share one wave function that takes its phase in cycles. The WAV path reads the whole file under
 * a size cap, walks its chunks to find format and data, checks both, and only then decodes and
 * averages the channels. ToPcm16 goes the other way, for a consumer that wants integers.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/files/BoundedRead.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"

namespace platform {
namespace {

// Ten minutes of 48 kHz stereo 16-bit sound; anything larger is not a game sound.
constexpr size_t kMaxWavBytes = 128u << 20;

// Rounds to the nearest sample, working in double so long sounds don't lose precision: 0.5 s at
// 44100 gives 22050. A negative length gives 0, which keeps the callers' cast to size_t from
// becoming a huge size.
int SampleCount(float seconds, int sampleRate) {
    return std::max(0, static_cast<int>(std::lround(static_cast<double>(seconds) * sampleRate)));
}

// The phase counts cycles, not radians, and just its fraction matters, so it may grow without
// limit. Phase 2.25 leaves 0.25: sine 1, square 1, saw -0.5, triangle 0. Saw and triangle begin a
// cycle at -1, sine at 0.
float Wave(WaveShape shape, double phase) {
    const double cycle = phase - std::floor(phase);  // [0, 1)
    switch (shape) {
        case WaveShape::Sine: return static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * cycle));
        case WaveShape::Square: return cycle < 0.5 ? 1.0f : -1.0f;
        case WaveShape::Saw: return static_cast<float>(2.0 * cycle - 1.0);
        case WaveShape::Triangle: return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
    }
    return 0.0f;
}

// Starts at the last byte, the most significant one, and shifts the rest in below it: 44 AC 00 00
// (hex) becomes 0xAC44, or 44100. More than 4 bytes would push the top ones out.
uint32_t ReadLittleEndian(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

float DecodeSample(const unsigned char* bytes, int bits, bool isFloat) {
    if (isFloat) {
        float value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    switch (bits) {
        // 8-bit WAV samples are unsigned with silence at 128, unlike the wider sizes, which are
        // signed: 0 gives -1 and 192 gives 0.5.
        case 8: return (static_cast<float>(bytes[0]) - 128.0f) / 128.0f;
        case 16: return static_cast<float>(static_cast<int16_t>(ReadLittleEndian(bytes, 2))) / 32768.0f;
        case 24: {
            // Moves the 24-bit sign to bit 31, then shifts back so it fills the top byte: FFFFFF
            // becomes FFFFFF00 and then -1. Without this, negative samples would read as large
            // positive ones.
            int32_t value = static_cast<int32_t>(ReadLittleEndian(bytes, 3) << 8) >> 8;
            return static_cast<float>(value) / 8388608.0f;
        }
        default: return static_cast<float>(static_cast<int32_t>(ReadLittleEndian(bytes, 4))) / 2147483648.0f;
    }
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)), data_(std::move(samples)), frequency_(frequency) {}

std::vector<int16_t> AudioClip::ToPcm16() const {
    std::vector<int16_t> pcm(data_.size());
    for (size_t i = 0; i < data_.size(); ++i) {
        // Scaling by 32767 keeps 1.0 inside int16_t, where 32768 would not fit; -1.0 becomes
        // -32767.
        pcm[i] = static_cast<int16_t>(std::lround(Mathf::Clamp(data_[i], -1.0f, 1.0f) * 32767.0f));
    }
    return pcm;
}

std::shared_ptr<AudioClip> AudioClip::Tone(float hertz, float seconds, WaveShape shape, int sampleRate) {
    std::vector<float> samples(static_cast<size_t>(SampleCount(seconds, sampleRate)));
    for (size_t i = 0; i < samples.size(); ++i) {
        // The phase is worked out afresh from the index instead of being summed, so rounding
        // errors don't build up over a long tone.
        samples[i] = Wave(shape, static_cast<double>(hertz) * static_cast<double>(i) / sampleRate);
    }
    return std::make_shared<AudioClip>("tone", std::move(samples), sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::Noise(float seconds, uint32_t seed, int sampleRate) {
    Random random(seed);
    std::vector<float> samples(static_cast<size_t>(SampleCount(seconds, sampleRate)));
    for (float& sample : samples) sample = random.Range(-1.0f, 1.0f);
    return std::make_shared<AudioClip>("noise", std::move(samples), sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::Chime(float hertz, float seconds, int sampleRate) {
    std::vector<float> samples(static_cast<size_t>(SampleCount(seconds, sampleRate)));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Falls to exp(-5), about 0.7% of the start, at the end of the clip, so the cut there is
        // hardly heard. The lower bound keeps the divisor above zero.
        const double fade = std::exp(-5.0 * t / std::max(seconds, 1e-3f));
        // Weights 2 and 1 divided by 3 keep the mix of note and octave within [-1, 1].
        const double tone = (2.0 * Wave(WaveShape::Sine, hertz * t) + Wave(WaveShape::Sine, 2.0 * hertz * t)) / 3.0;
        samples[i] = static_cast<float>(tone * fade);
    }
    return std::make_shared<AudioClip>("chime", std::move(samples), sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
    const std::string where = file.string() + ": ";
    std::string error;
    const std::optional<std::string> content = ReadBoundedFile(file, kMaxWavBytes, error);
    if (!content) throw std::runtime_error(where + error);
    const std::vector<unsigned char> bytes(content->begin(), content->end());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error(where + "not a RIFF WAVE file");
    }
    int format = 0, channels = 0, sampleRate = 0, bits = 0;
    // Points into `bytes`, which must stay alive and unchanged until the samples are decoded.
    const unsigned char* data = nullptr;
    size_t dataSize = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const size_t size = ReadLittleEndian(&bytes[at + 4], 4);
        const unsigned char* body = &bytes[at + 8];
        // A chunk may claim more bytes than the file holds; the excess is ignored, so a cut-off
        // data chunk still yields the samples present.
        const size_t available = std::min(size, bytes.size() - at - 8);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && available >= 16) {
            format = static_cast<int>(ReadLittleEndian(body, 2));
            channels = static_cast<int>(ReadLittleEndian(body + 2, 2));
            sampleRate = static_cast<int>(ReadLittleEndian(body + 4, 4));
            bits = static_cast<int>(ReadLittleEndian(body + 14, 2));
            // 0xFFFE marks the extensible header, whose real format code is the first two bytes of
            // the sub-format field at offset 24.
            if (format == 0xFFFE && available >= 26) format = static_cast<int>(ReadLittleEndian(body + 24, 2));
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            data = body;
            dataSize = available;
        }
        at += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!format) throw std::runtime_error(where + "no format chunk");
    if (!data) throw std::runtime_error(where + "no data chunk");
    const bool isFloat = format == 3;
    if ((format != 1 && !isFloat) || (isFloat && bits != 32) || (!isFloat && bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
        throw std::runtime_error(where + "unsupported sample format " + std::to_string(format) + " with " +
                                 std::to_string(bits) + " bits");
    }
    // A rate too large for int turns negative in the cast above and is refused here as well.
    if (channels < 1 || sampleRate < 1) throw std::runtime_error(where + "bad channel count or sample rate");
    // One sample per channel, so 16-bit stereo takes 4 bytes. The checks above keep this from
    // being 0, and the division below drops an incomplete last frame.
    const size_t frameBytes = static_cast<size_t>(channels) * static_cast<size_t>(bits / 8);
    std::vector<float> samples(dataSize / frameBytes);
    for (size_t frame = 0; frame < samples.size(); ++frame) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) sum += DecodeSample(data + frame * frameBytes + static_cast<size_t>(c * bits / 8), bits, isFloat);
        samples[frame] = sum / static_cast<float>(channels);
    }
    return std::make_shared<AudioClip>(file.filename().string(), std::move(samples), sampleRate);
}

}  // namespace platform
