/*
 * Holds what a sound should be doing, without touching the sound device. Play, Stop, Pause and
 * SetTime act on the playback clock, which the audio system advances each frame and then makes its
 * voice follow. Enabling registers the source with that system and disabling withdraws it. The
 * setters keep values in range, and Awake runs the loaded values through them.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioClipAsset.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/math/Mathf.h"
#include "platform/scene/TypeBinder.h"
#include "platform/engine/Engine.h"

namespace platform {

void AudioSource::Bind(TypeBinder<AudioSource>& b) {
    b.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume_, 0, 1)
        .Field("pitch", &AudioSource::pitch_, 0, 10)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Field("music", &AudioSource::music)
        .Field("spatialBlend", &AudioSource::spatialBlend_, 0, 1)
        .Field("dopplerLevel", &AudioSource::dopplerLevel_, 0, 5)
        .Field("minDistance", &AudioSource::minDistance, 0.01, 100000.0)
        .Field("maxDistance", &AudioSource::maxDistance, 0.01, 100000.0)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetVolume(float value) { volume_ = Mathf::Clamp(value, 0.0f, 1.0f); }
// The listener volumes are public statics that anyone may set, so they are clamped here on use. A
// volume of 0.5 with sound effects at 0.5 gives 0.25.
float AudioSource::audibleVolume() const {
    if (mute) return 0.0f;
    return volume_ * Mathf::Clamp01(music ? AudioListener::musicVolume : AudioListener::soundVolume);
}

void AudioSource::SetPitch(float value) { pitch_ = std::max(value, 0.0f); }
void AudioSource::SetSpatialBlend(float value) { spatialBlend_ = Mathf::Clamp01(value); }
void AudioSource::SetDopplerLevel(float value) { dopplerLevel_ = Mathf::Clamp(value, 0.0f, 5.0f); }

void AudioSource::Play() {
    // Without a clip the request is dropped, not kept: assigning a clip later needs another Play.
    if (clip) clock_.Play();
}

void AudioSource::Stop() { clock_.Stop(); }
void AudioSource::Pause() { clock_.Pause(); }
void AudioSource::UnPause() { clock_.UnPause(); }

void AudioSource::SetTime(float seconds) { clock_.SetTime(seconds, clip ? clip->length() : 0.0f); }

void AudioSource::AdvanceClock(float frameSeconds) {
    // Uses the limited rate, not the raw pitch: at pitch 12 the clock moves 10 seconds per second,
    // as the voice does. A missing clip counts as length 0.
    clock_.Advance(frameSeconds, clip ? clip->length() : 0.0f, playbackRate(), loop);
}

void AudioSource::Awake() {
    // Scene data writes the fields directly; bring them into range once.
    SetVolume(volume_);
    SetPitch(pitch_);
    SetSpatialBlend(spatialBlend_);
    SetDopplerLevel(dopplerLevel_);
}

void AudioSource::OnEnable() {
    Engine::Current().GetOrAddSystem<AudioSystem>().Register(*this);
    // Happens on every enable, not just the first, so switching an object off and on starts its
    // sound again.
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    clock_.Stop();
    // The system keeps a plain pointer to this source, so it must be withdrawn before the source
    // goes away. GetSystem is used so that shutting down doesn't create a new audio system.
    if (AudioSystem* system = Engine::Current().GetSystem<AudioSystem>()) system->Unregister(*this);
}

}  // namespace platform
