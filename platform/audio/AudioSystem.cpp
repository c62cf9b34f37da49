/*
 * Makes OpenAL voices follow the playback clocks of the registered sources. BeginFrame advances
 * the clocks by game time; EndFrame then compares each clock with its voice and starts, pauses or
 * stops the voice to match. Voices are created per source on first sync, and sample buffers are
 * shared between sources with the same clip. Settings are cached per voice so that unchanged ones
 * aren't sent again. With no device the clocks still run, so game logic sees sounds play and end
 * as usual.
 */
#include "platform/audio/AudioSystem.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

/// OpenAL has no partial spatialisation: blend the position between the listener and the source.
Vector3 ListenerSpaceOffset(const AudioSource& source, const AudioListener* listener) {
    // The result is relative to the ear: a source 10 units ahead at blend 0.5 is placed 5 ahead,
    // and at blend 0 it sits on the listener with no direction or distance. With no listener, the
    // world origin serves as the ear.
    const Vector3 world = source.transform()->position();
    const Vector3 local = listener ? listener->transform()->InverseTransformPoint(world) : world;
    return local * source.spatialBlend();
}

// Custom has no curve of its own here and falls off like Logarithmic.
ALenum DistanceModel(AudioRolloffMode mode) {
    return mode == AudioRolloffMode::Linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED;
}

}  // namespace

AudioSystem::AudioSystem() : AudioSystem(AudioDevice::OpenDefault()) {
    if (!device_) Log("Audio: no sound device could be opened; playing silently");
}

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
    // Lets each source use its own distance model; without it OpenAL applies one model to the
    // whole context. The device is tested first because the query needs a current context.
    if (device_ && alIsExtensionPresent("AL_EXT_source_distance_model")) alEnable(AL_SOURCE_DISTANCE_MODEL);
}

AudioSystem::~AudioSystem() {
    if (!device_) return;
    // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a
    // source. The device member is destroyed after this body, so the context is still there for
    // these calls.
    for (auto& [source, voice] : voices_) alDeleteSources(1, &voice.id);
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.second);
}

void AudioSystem::Register(AudioSource& source) {
    // A second registration is ignored; a source listed twice would have its clock advanced twice
    // per frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase(sources_, &source);
    if (auto it = voices_.find(&source); it != voices_.end()) {
        // Deleting an OpenAL source also stops it, so a sound in progress ends here.
        if (device_) alDeleteSources(1, &it->second.id);
        voices_.erase(it);
    }
}

void AudioSystem::Register(AudioListener& listener) {
    // Removing it first moves a listener that registers again to the back, the place Sync reads.
    // When that one leaves, the one enabled before it takes over.
    std::erase(listeners_, &listener);
    listeners_.push_back(&listener);
}

void AudioSystem::Unregister(AudioListener& listener) { std::erase(listeners_, &listener); }

namespace {
/// Sound follows game time: a paused game (time scale 0) is silent and resumes where it was.
float GameTimeScale() {
    const Engine* engine = Engine::TryCurrent();
    return engine ? engine->clock().timeScale : 1.0f;
}
}  // namespace

void AudioSystem::BeginFrame(float deltaTime) {
    // At time scale 0.5 a 0.016 s frame moves the clocks 0.008 s; at 0 they stand still.
    const float gameSeconds = deltaTime * GameTimeScale();
    for (AudioSource* source : sources_) source->AdvanceClock(gameSeconds);
}

void AudioSystem::EndFrame() {
    if (!device_) return;
    // Returns before any sync, so a Play or a volume change made during the pause reaches the
    // device on the first frame that runs again.
    if (GameTimeScale() == 0.0f) {
        // Held, not stopped: the next frame's sync plays every paused voice on from where it was.
        for (auto& [source, voice] : voices_) {
            ALint state = AL_STOPPED;
            alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
            // Voices that have already ended are left unmarked, so they aren't taken for ones to
            // resume.
            if (state == AL_PLAYING) {
                alSourcePause(voice.id);
                voice.pausedByUs = true;
            }
        }
        return;
    }
    for (AudioSource* source : sources_) {
        Voice& voice = voices_[source];
        // Id 0 marks a voice that has no OpenAL source yet.
        if (!voice.id) alGenSources(1, &voice.id);
        Sync(*source, voice);
    }
}

unsigned int AudioSystem::BufferFor(const std::shared_ptr<AudioClip>& clip) {
    // Keyed by address. The slot also holds a shared pointer, so the clip can't be freed and its
    // address reused by another clip that would then get the wrong sound.
    auto& slot = buffers_[clip.get()];
    if (!slot.second) {
        const std::vector<int16_t> pcm = clip->ToPcm16();
        alGenBuffers(1, &slot.second);
        alBufferData(slot.second, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                     clip->frequency());
        slot.first = clip;
    }
    return slot.second;
}

void AudioSystem::Silence(Voice& voice) {
    // The flag spares idle sources a device query each frame; it is cleared when the voice next
    // starts.
    if (voice.silent) return;
    ALint state = AL_STOPPED;
    alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING || state == AL_PAUSED) alSourceStop(voice.id);
    voice.silent = true;
    voice.pausedByUs = false;
}

void AudioSystem::SendSettings(const AudioSource& source, Vector3 offset, Voice& voice) {
    // OpenAL wants a pitch above 0, so a source held at pitch 0 is sent 0.001.
    const Sent wanted{offset,
                      source.audibleVolume(),
                      std::max(source.playbackRate(), 1e-3f),
                      source.minDistance,
                      source.maxDistance,
                      source.loop ? AL_TRUE : AL_FALSE,
                      DistanceModel(source.rolloffMode)};
    Sent& sent = voice.sent;
    // A fresh voice gets everything once, because the cache doesn't yet reflect what the device
    // holds.
    const bool all = !voice.anythingSent;
    // Positions are already in the listener's frame, so OpenAL must not subtract its own listener
    // position. This never changes and is sent once.
    if (all) alSourcei(voice.id, AL_SOURCE_RELATIVE, AL_TRUE);
    // Our frame is left-handed with z forward; OpenAL's listener looks down −z.
    if (all || wanted.position != sent.position) alSource3f(voice.id, AL_POSITION, offset.x, offset.y, -offset.z);
    if (all || wanted.gain != sent.gain) alSourcef(voice.id, AL_GAIN, wanted.gain);
    if (all || wanted.pitch != sent.pitch) alSourcef(voice.id, AL_PITCH, wanted.pitch);
    if (all || wanted.looping != sent.looping) alSourcei(voice.id, AL_LOOPING, wanted.looping);
    if (all || wanted.referenceDistance != sent.referenceDistance) {
        alSourcef(voice.id, AL_REFERENCE_DISTANCE, wanted.referenceDistance);
    }
    if (all || wanted.maxDistance != sent.maxDistance) alSourcef(voice.id, AL_MAX_DISTANCE, wanted.maxDistance);
    if (all || wanted.distanceModel != sent.distanceModel) alSourcei(voice.id, AL_DISTANCE_MODEL, wanted.distanceModel);
    sent = wanted;
    voice.anythingSent = true;
}

void AudioSystem::Sync(AudioSource& source, Voice& voice) {
    const PlaybackClock& clock = source.playback();
    // A paused clock doesn't count as silent: its voice must keep its place so that it can resume.
    if (!source.clip || (!clock.isPlaying() && !clock.isPaused())) {
        Silence(voice);
        return;
    }
    if (voice.clip != source.clip.get()) {
        // OpenAL won't change the buffer of a playing or paused source, so it is stopped first.
        // Zeroing playCount then makes the test below see a new Play, and the new clip starts at
        // the clock's time.
        alSourceStop(voice.id);
        alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(BufferFor(source.clip)));
        voice.clip = source.clip.get();
        voice.playCount = 0;
        voice.pausedByUs = false;
    }
    const AudioListener* listener = listeners_.empty() ? nullptr : listeners_.back();
    SendSettings(source, ListenerSpaceOffset(source, listener), voice);

    // Comparing counts, not states, also catches a Play on a source that is already playing, which
    // must restart.
    if (voice.playCount != clock.playCount()) {
        // A new Play: start from where the clock is (it may already have run a frame).
        voice.playCount = clock.playCount();
        // On a stopped source the offset is held until the next play, so the sound begins there.
        // If the clock was paused in the same frame, the voice starts here and is paused again
        // just below.
        alSourceStop(voice.id);
        alSourcef(voice.id, AL_SEC_OFFSET, clock.time());
        alSourcePlay(voice.id);
        voice.silent = false;
        voice.pausedByUs = false;
    }
    // The device's state is asked only when the clock's and ours may differ: the clock paused
    // (the voice may still play), or a voice we paused whose clock runs again.
    if (clock.isPaused() && !voice.pausedByUs) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) {
            alSourcePause(voice.id);
            voice.pausedByUs = true;
        }
    } else if (clock.isPlaying() && voice.pausedByUs) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
        // A voice that ended meanwhile is left alone, as alSourcePlay would start it over from the
        // beginning; the mark is cleared either way.
        if (state == AL_PAUSED) alSourcePlay(voice.id);
        voice.pausedByUs = false;
    }
}

}  // namespace platform
