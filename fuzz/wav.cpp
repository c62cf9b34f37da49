// WAV files: chunks, formats and sizes as a damaged file may state them.
#include <stdexcept>

#include "fuzz/FuzzSupport.h"
#include "platform/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::Scratch() / "sound.wav";
    fuzz::WriteInput(file, data, size);
    try {
        platform::AudioClip::LoadWav(file);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
