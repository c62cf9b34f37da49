/*
 * Tracks the position in a clip from frame time alone, wrapping or stopping at the clip's end.
 */
#include "platform/audio/PlaybackClock.h"

#include <cmath>

namespace platform {

// Frame steps are float; without a little slack 30 steps of 1/30 s could fall a hair short of 1 s.
constexpr double kEndTolerance = 1e-6;

void PlaybackClock::Play() {
    time_ = 0.0;
    playing_ = true;
    paused_ = false;
    ++playCount_;
}

void PlaybackClock::Stop() {
    time_ = 0.0;
    playing_ = false;
    paused_ = false;
}

void PlaybackClock::Pause() {
    if (playing_) paused_ = true;
}

void PlaybackClock::UnPause() { paused_ = false; }

void PlaybackClock::Advance(float seconds, float clipLength, float pitch, bool loop) {
    if (!isPlaying()) return;
    // A clip without length ends at once, which also keeps fmod from dividing by zero.
    if (clipLength <= 0.0f) {
        Stop();
        return;
    }
    time_ += static_cast<double>(seconds) * static_cast<double>(pitch);
    const double length = clipLength;
    if (time_ + kEndTolerance < length) return;
    if (loop) {
        time_ = std::fmod(time_, length);
        // In a 1 s loop, 1.25 wraps to 0.25, while 0.9999995 survives fmod and is taken as the
        // start.
        if (time_ + kEndTolerance >= length) time_ = 0.0;
    } else {
        Stop();
    }
}

void PlaybackClock::SetTime(float seconds, float clipLength) {
    const double limit = clipLength > 0.0f ? clipLength : 0.0;
    // Seeking to the end does not stop the clock; the next Advance does.
    time_ = seconds < 0.0f ? 0.0 : (seconds > limit ? limit : seconds);
}

}  // namespace platform
