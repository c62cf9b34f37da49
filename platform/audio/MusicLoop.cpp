#include "platform/audio/MusicLoop.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/math/Random.h"

namespace platform {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kPeak = 0.8f;

constexpr std::array<int, 7> kMajorScale{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinorScale{0, 2, 3, 5, 7, 8, 10};
// Progressions that sound like a driving game's menu: I–V–vi–IV and friends, and their minor kin.
constexpr std::array<std::array<int, 4>, 4> kMajorProgressions{{{0, 4, 5, 3}, {5, 3, 0, 4}, {0, 5, 3, 4}, {0, 3, 4, 3}}};
constexpr std::array<std::array<int, 4>, 3> kMinorProgressions{{{0, 5, 2, 6}, {0, 6, 5, 6}, {0, 3, 6, 2}}};

double MidiHertz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

/// The MIDI note of scale step `step` above the plan's tonic (steps past 6 climb octaves).
int ScaleNote(const MusicPlan& plan, int step) {
    const auto& scale = plan.minor ? kMinorScale : kMajorScale;
    const int octave = step >= 0 ? step / 7 : (step - 6) / 7;
    return plan.tonic + 12 * octave + scale[static_cast<size_t>(step - 7 * octave)];
}

/// Writes into a mix buffer, dropping anything that would run past the loop's end.
class Mix {
public:
    Mix(size_t samples, int sampleRate) : buffer_(samples, 0.0f), rate_(sampleRate) {}

    size_t At(double seconds) const { return static_cast<size_t>(std::lround(seconds * rate_)); }
    /// How many of `length` seconds' samples from `from` on lie inside the loop.
    size_t SamplesInside(size_t from, double length) const {
        return std::min(At(length), buffer_.size() - std::min(from, buffer_.size()));
    }

    /// A pitched note from `start` for `length` seconds: `harmonics` odd partials (up to four)
    /// falling off as 1/n (1 is a sine), shaped by a short attack, a decay to `sustain` and a release that ends
    /// exactly at the note's end.
    void Note(double start, double length, double hertz, float gain, int harmonics, double attack, float sustain) {
        const size_t from = At(start), count = SamplesInside(from, length);
        const double release = std::min(0.05, length * 0.3);
        // Each partial turns a unit vector by a fixed angle a sample: no sine call per sample.
        constexpr int kMostPartials = 4;
        const int partials = std::clamp(harmonics, 1, kMostPartials);
        std::array<double, kMostPartials> re{}, im{}, turnRe{}, turnIm{};
        for (int p = 0; p < partials; ++p) {
            const double step = kTwoPi * hertz * (2 * p + 1) / rate_;
            re[p] = 1.0;
            turnRe[p] = std::cos(step);
            turnIm[p] = std::sin(step);
        }
        const double decay = std::exp(-1.0 / (0.08 * rate_));
        double fall = 1.0;  // exp(-(t - attack) / 0.08), kept by multiplying
        for (size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / rate_;
            double envelope = t < attack ? t / attack : sustain + (1.0 - sustain) * fall;
            if (t >= attack) fall *= decay;
            const double left = length - t;
            if (left < release) envelope *= left / release;
            double wave = 0.0;
            for (int p = 0; p < partials; ++p) {
                wave += im[p] / (2 * p + 1);
                const double r = re[p] * turnRe[p] - im[p] * turnIm[p];
                im[p] = re[p] * turnIm[p] + im[p] * turnRe[p];
                re[p] = r;
            }
            buffer_[from + i] += static_cast<float>(gain * envelope * wave);
        }
    }

    /// A drum hit: a pitch falling from `highHertz` to `lowHertz` plus noise, dying away
    /// exponentially with time constant `decay`, cut to silence by `length`.
    void Hit(double start, double length, double highHertz, double lowHertz, double decay, float toneGain, float noiseGain,
             bool brightNoise, Random& noise) {
        const size_t from = At(start), count = SamplesInside(from, length);
        double phase = 0.0, previousNoise = 0.0;
        for (size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / rate_;
            const double hertz = lowHertz + (highHertz - lowHertz) * std::exp(-t / 0.03);
            phase += kTwoPi * hertz / rate_;
            const double white = noise.Range(-1.0f, 1.0f);
            // A hi-hat keeps only the hiss: the difference of neighbouring noise samples.
            const double hiss = brightNoise ? 0.5 * (white - previousNoise) : white;
            previousNoise = white;
            const double fade = 1.0 - t / length;  // reaches silence at the end, whatever the decay
            const double envelope = std::exp(-t / decay) * fade;
            buffer_[from + i] += static_cast<float>(envelope * (toneGain * std::sin(phase) + noiseGain * hiss));
        }
    }

    std::vector<float> Normalised() && {
        float loudest = 0.0f;
        for (float s : buffer_) loudest = std::max(loudest, std::fabs(s));
        if (loudest > 0.0f) {
            for (float& s : buffer_) s *= kPeak / loudest;
        }
        return std::move(buffer_);
    }

private:
    std::vector<float> buffer_;
    double rate_;
};

}  // namespace

MusicPlan PlanMusic(uint32_t seed) {
    Random dice(seed * 2654435761u + 12345u);
    MusicPlan plan;
    plan.beatsPerMinute = static_cast<float>(104 + dice.Range(0, 6) * 4);
    plan.minor = dice.value() < 0.4f;
    // A to E: keys that keep the bass audible on a phone's speaker and the arpeggio below a shrill.
    plan.tonic = 45 + dice.Range(0, 8);
    plan.chords = plan.minor ? kMinorProgressions[static_cast<size_t>(dice.Range(0, 3))]
                             : kMajorProgressions[static_cast<size_t>(dice.Range(0, 4))];
    return plan;
}

AudioClipPtr MakeMusicLoop(const MusicPlan& plan, int sampleRate) {
    const double beat = 60.0 / plan.beatsPerMinute, bar = 4.0 * beat;
    Mix mix(static_cast<size_t>(std::lround(plan.seconds() * sampleRate)), sampleRate);
    Random noise(static_cast<uint32_t>(plan.tonic * 131 + plan.bars));
    for (int b = 0; b < plan.bars; ++b) {
        const double start = b * bar;
        const int degree = plan.chords[static_cast<size_t>(b % 4)];
        const int root = ScaleNote(plan, degree), third = ScaleNote(plan, degree + 2), fifth = ScaleNote(plan, degree + 4);

        // Pad: the chord held through the bar, quiet.
        for (int note : {root + 12, third + 12, fifth + 12}) mix.Note(start, bar * 0.97, MidiHertz(note), 0.045f, 1, 0.25, 0.8f);
        // Bass: eighths on the chord's root, fifth, octave and third, an octave down.
        const std::array<int, 4> chordTone{root, fifth, root + 12, third};
        constexpr std::array<int, 8> kBassLine{0, 0, 1, 0, 2, 0, 1, 3};
        for (int e = 0; e < 8; ++e) {
            const int note = chordTone[static_cast<size_t>(kBassLine[static_cast<size_t>(e)])] - 12;
            mix.Note(start + e * beat / 2, beat / 2 * 0.85, MidiHertz(note), 0.32f, 2, 0.004, 0.55f);
        }
        // Arpeggio: sixteenths up and down the chord, an octave up, from the second bar of each four.
        if (b % 4 != 0 || b >= 4) {
            constexpr std::array<int, 4> kPattern{0, 1, 2, 1};
            const std::array<int, 3> tones{root + 12, third + 12, fifth + 12};
            for (int s = 0; s < 16; ++s) {
                const int note = tones[static_cast<size_t>(kPattern[static_cast<size_t>(s % 4)])] + (s >= 8 ? 12 : 0);
                mix.Note(start + s * beat / 4, beat / 4 * 0.8, MidiHertz(note), 0.07f, 3, 0.003, 0.4f);
            }
        }
        // Drums: kick on one and three (and a pickup before the next bar every other bar), snare
        // on two and four, hats on the off-beats.
        for (int k : {0, 2}) mix.Hit(start + k * beat, 0.3, 150.0, 48.0, 0.09, 0.7f, 0.02f, false, noise);
        if (b % 2 == 1) mix.Hit(start + 3.5 * beat, std::min(0.25, 0.45 * beat), 150.0, 48.0, 0.08, 0.5f, 0.02f, false, noise);
        for (int k : {1, 3}) mix.Hit(start + k * beat, 0.2, 230.0, 180.0, 0.05, 0.15f, 0.28f, false, noise);
        for (int h = 0; h < 4; ++h) mix.Hit(start + (h + 0.5) * beat, 0.06, 0.0, 0.0, 0.015, 0.0f, 0.2f, true, noise);
    }
    return std::make_shared<AudioClip>("music", std::move(mix).Normalised(), sampleRate);
}

}  // namespace platform
