#pragma once

#include <algorithm>
#include <array>

#include "platform/audio/AudioClip.h"
#include "platform/audio/PlaybackClock.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldCodecFwd.h"

namespace platform {

template <class T>
class TypeBinder;

/// How loudness falls with distance between minDistance and maxDistance.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };

template <>
struct EnumNames<AudioRolloffMode> {
    static constexpr std::array names{"Logarithmic", "Linear", "Custom"};
};

/// Plays a clip from its object. Its own playback clock decides isPlaying(); the audio system
/// makes the sound device (if any) follow it.
class AudioSource final : public Behaviour {
    CURVED_COMPONENT(AudioSource, Behaviour)
    static void Bind(TypeBinder<AudioSource>& b);

    AudioSource();
    ~AudioSource() override;

    AudioClipPtr clip;
    bool loop = false;
    /// Starts playing whenever the source becomes enabled and active.
    bool playOnAwake = true;
    bool mute = false;
    /// Music follows the listener's music volume; everything else its sound volume.
    bool music = false;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    float volume() const { return volume_; }
    /// The gain the device plays at: the source's volume times the listener's volume for its
    /// kind of sound, 0 when muted.
    float audibleVolume() const;
    /// Clamped to [0, 1].
    void SetVolume(float value);
    /// The pitch as the caller's rule set it (an engine at high revs asks for 5 or more).
    float pitch() const { return pitch_; }
    /// Never below 0; at 0 the clip holds still. Not limited above: see playbackRate.
    void SetPitch(float value);
    /// The fastest a voice is played: the device resamples at most this much, so the backend
    /// sends the pitch limited to it, and the playback clock follows what is heard.
    static constexpr float kMaxPlaybackRate = 10.0f;
    /// The rate the clip is played at: the pitch, limited to kMaxPlaybackRate.
    float playbackRate() const { return std::min(pitch_, kMaxPlaybackRate); }
    /// 0 plays as a flat 2D sound, 1 fully positioned in the world.
    float spatialBlend() const { return spatialBlend_; }
    /// Clamped to [0, 1].
    void SetSpatialBlend(float value);
    float dopplerLevel() const { return dopplerLevel_; }
    /// Clamped to [0, 5].
    void SetDopplerLevel(float value);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return clock_.isPlaying(); }
    /// Seconds into the clip.
    float time() const { return clock_.time(); }
    void SetTime(float seconds);
    const PlaybackClock& playback() const { return clock_; }
    /// Moves the playback clock on by one frame; the audio system calls it.
    void AdvanceClock(float frameSeconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    float dopplerLevel_ = 1.0f;
    PlaybackClock clock_;
};

}  // namespace platform
