#pragma once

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
    float pitch() const { return pitch_; }
    /// Clamped to [0, 3]; at 0 the clip holds still.
    void SetPitch(float value);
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
