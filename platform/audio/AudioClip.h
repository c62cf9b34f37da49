#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class WaveShape { Sine, Square, Saw, Triangle };

/// Mono sound: float samples in [-1, 1] at `frequency` samples per second. Made by code (engine
/// tones, skid noise, chimes) or read from a WAV file.
class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int frequency);

    const std::string& name() const { return name_; }
    /// Samples per second.
    int frequency() const { return frequency_; }
    int samples() const { return static_cast<int>(data_.size()); }
    /// Seconds at pitch 1.
    float length() const { return frequency_ > 0 ? static_cast<float>(data_.size()) / static_cast<float>(frequency_) : 0.0f; }
    const std::vector<float>& data() const { return data_; }
    /// The samples as signed 16-bit, clipped at full scale.
    std::vector<int16_t> ToPcm16() const;

    /// A steady full-scale wave of `hertz` lasting `seconds`.
    static std::shared_ptr<AudioClip> Tone(float hertz, float seconds, WaveShape shape = WaveShape::Sine,
                                           int sampleRate = kDefaultSampleRate);
    /// Uniform white noise; the same seed gives the same samples.
    static std::shared_ptr<AudioClip> Noise(float seconds, uint32_t seed = 1, int sampleRate = kDefaultSampleRate);
    /// A struck bell: the note and its octave, fading out over `seconds`.
    static std::shared_ptr<AudioClip> Chime(float hertz, float seconds, int sampleRate = kDefaultSampleRate);
    /// Reads a RIFF WAV file: PCM 8, 16, 24 or 32 bits or 32-bit float, any channel count (mixed
    /// down to mono). Throws std::runtime_error naming the file and the problem.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);

private:
    std::string name_;
    std::vector<float> data_;
    int frequency_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace platform
