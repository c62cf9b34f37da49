#pragma once

#include <cstdint>

namespace platform {

/// Where a source is in its clip. Advanced by frame time × pitch, so "is playing" is exact with or
/// without a sound device.
class PlaybackClock {
public:
    /// From the start; a clip already playing restarts.
    void Play();
    /// Back to the start, silent.
    void Stop();
    void Pause();
    void UnPause();
    /// Moves on by `seconds` of game time; a clip that is not looped stops at its end.
    void Advance(float seconds, float clipLength, float pitch, bool loop);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds, float clipLength);
    /// Counts Play calls, so a device voice can tell a restart from a voice that ran out early.
    uint64_t playCount() const { return playCount_; }

private:
    // Double: thousands of frame steps summed in float would drift by whole frames.
    double time_ = 0.0;
    bool playing_ = false;
    bool paused_ = false;
    uint64_t playCount_ = 0;
};

}  // namespace platform
