#pragma once

#include <memory>

namespace platform {

/// An open OpenAL device with its current context: the default output, or a loopback device that
/// mixes into memory on request (deterministic, needs no hardware).
class AudioDevice {
public:
    /// Null when no device opens (no sound card, no driver).
    static std::unique_ptr<AudioDevice> OpenDefault();
    /// Mono float output at `sampleRate`; null when ALC_SOFT_loopback is missing.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isLoopback() const { return loopback_; }
    int sampleRate() const { return sampleRate_; }
    /// Loopback only: mixes the next `frames` mono samples into `out`.
    bool Render(float* out, int frames);

private:
    AudioDevice(void* device, void* context, bool loopback, int sampleRate);

    // ALCdevice and ALCcontext; kept opaque so OpenAL's headers stay out of ours.
    void* device_;
    void* context_;
    bool loopback_;
    int sampleRate_;
};

}  // namespace platform
