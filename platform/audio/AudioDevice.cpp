/*
 * Opens an OpenAL device, makes its context current and wraps both in one owner. The default path
 * first looks for signs of a sound output; the loopback path plays nothing and mixes only when
 * Render asks for samples. Either one releases what it had opened before returning null. The
 * current context is process-wide, so opening a second device takes over from the first.
 */
#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

// Extension functions are looked up by name at run time. That happens once, on first use, and the
// pointers stay null when the extension is absent.
struct LoopbackCalls {
    LPALCLOOPBACKOPENDEVICESOFT open = nullptr;
    LPALCISRENDERFORMATSUPPORTEDSOFT supported = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;

    static const LoopbackCalls& Get() {
        static const LoopbackCalls calls = [] {
            LoopbackCalls c;
            if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
                c.open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
                c.supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
                    alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
                c.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
            }
            return c;
        }();
        return calls;
    }
    // All three are needed: opening, checking the format and rendering each call one of them
    // without a further null check.
    bool available() const { return open && supported && render; }
};

/// Whether any sound output can be there at all. Probing a machine without one makes the sound
/// libraries print a page of errors of their own, so such a machine plays silently at once.
bool SoundOutputMayExist() {
    // Either variable counts as a request for sound and skips the file checks. Otherwise the ALSA
    // device folder or the PulseAudio socket must exist; the error_code overloads make a failed
    // lookup count as absent instead of throwing.
    if (std::getenv("ALSOFT_DRIVERS") || std::getenv("PULSE_SERVER")) return true;
    std::error_code ignored;
    if (std::filesystem::exists("/dev/snd", ignored)) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && std::filesystem::exists(std::filesystem::path(runtime) / "pulse" / "native", ignored);
}

}  // namespace

AudioDevice::AudioDevice(void* device, void* context, bool loopback, int sampleRate)
    : device_(device), context_(context), loopback_(loopback), sampleRate_(sampleRate) {}

AudioDevice::~AudioDevice() {
    auto* context = static_cast<ALCcontext*>(context_);
    // A context must not be current when it is destroyed, but a device opened later may have made
    // its own current, and that one is left alone. The device closes last because OpenAL refuses
    // to close one that still has contexts.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    if (!SoundOutputMayExist()) return nullptr;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    ALCint rate = 0;
    // The context was created without a requested rate, so the rate is read back from the device.
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, false, rate));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    const LoopbackCalls& calls = LoopbackCalls::Get();
    if (!calls.available()) return nullptr;
    ALCdevice* device = calls.open(nullptr);
    if (!device) return nullptr;
    // Checked before the context is made, since Render depends on this exact format: one float per
    // frame.
    if (!calls.supported(device, sampleRate, ALC_MONO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        return nullptr;
    }
    // Pairs of key and value, ended by a zero. A loopback device has no hardware to take a format
    // from, so it must be given here.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, sampleRate, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, true, sampleRate));
}

bool AudioDevice::Render(float* out, int frames) {
    // A default-output device leaves the buffer untouched. For loopback, out must have room for
    // that many floats, and each call continues where the last one ended: 441 frames at 44100 move
    // the mix on by 10 ms.
    if (!loopback_) return false;
    LoopbackCalls::Get().render(static_cast<ALCdevice*>(device_), out, frames);
    return true;
}

}  // namespace platform
