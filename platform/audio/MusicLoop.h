#pragma once

#include <array>
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace platform {

/// How a generated tune is laid out: tempo, key, the four chords it cycles through, and length.
struct MusicPlan {
    float beatsPerMinute = 120.0f;
    /// The key's tonic as a MIDI note number (57 is the A below middle C).
    int tonic = 57;
    bool minor = false;
    /// Scale degrees (0 the tonic … 6) of the chords, one a bar, repeated.
    std::array<int, 4> chords{0, 4, 5, 3};
    /// Four beats a bar.
    int bars = 8;

    float seconds() const { return static_cast<float>(bars) * 4.0f * 60.0f / beatsPerMinute; }
};

/// The plan a seed stands for: the same seed always gives the same tune.
MusicPlan PlanMusic(uint32_t seed);

/// A tune that loops: a bass line, an arpeggio and a soft pad over the plan's chords, with kick,
/// snare and hi-hats. Every note has died away before the loop's end, so it repeats without a
/// click; the loudest sample is 0.8. Music needs no more than 22 kHz.
AudioClipPtr MakeMusicLoop(const MusicPlan& plan, int sampleRate = 22050);

}  // namespace platform
