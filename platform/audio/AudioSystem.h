#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/EngineSystem.h"
#include "platform/math/Vector3.h"

namespace platform {

class AudioClip;
class AudioListener;
class AudioSource;

/// Advances every enabled source's playback clock by the frame time and keeps the device's voices
/// in step with them. Without a device it runs silent and the clocks still hold.
class AudioSystem final : public EngineSystem {
public:
    /// The default sound device, or silence (one log line) when none opens.
    AudioSystem();
    /// Plays into the given device (a loopback device in tests); null for silence.
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;

    bool hasDevice() const { return device_ != nullptr; }
    AudioDevice* device() const { return device_.get(); }

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Register(AudioListener& listener);
    void Unregister(AudioListener& listener);

    void BeginFrame(float deltaTime) override;
    void EndFrame() override;

private:
    /// What a device voice was last told, so a frame sends only what changed: every call to the
    /// library takes its lock.
    struct Sent {
        Vector3 position;
        float gain = 0.0f;
        float pitch = 0.0f;
        float referenceDistance = 0.0f;
        float maxDistance = 0.0f;
        int looping = 0;
        int distanceModel = 0;
    };
    struct Voice {
        unsigned int id = 0;
        const AudioClip* clip = nullptr;
        uint64_t playCount = 0;
        bool anythingSent = false;
        Sent sent;
        // Set when we paused the voice, cleared when we play or stop it: a playing voice needs no
        // state query unless its clock is paused.
        bool pausedByUs = false;
        // Stopped by us with nothing played since: silence needs no query either.
        bool silent = false;
    };

    void Sync(AudioSource& source, Voice& voice);
    static void SendSettings(const AudioSource& source, Vector3 offset, Voice& voice);
    unsigned int BufferFor(const std::shared_ptr<AudioClip>& clip);
    void Silence(Voice& voice);

    std::unique_ptr<AudioDevice> device_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    std::unordered_map<AudioSource*, Voice> voices_;
    // Clips stay alive while their buffer exists: a buffer is keyed by the clip's address.
    std::unordered_map<const AudioClip*, std::pair<std::shared_ptr<AudioClip>, unsigned int>> buffers_;
};

}  // namespace platform
