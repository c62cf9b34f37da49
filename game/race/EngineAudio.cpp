#include "game/race/EngineAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/math/Mathf.h"

using namespace platform;

void EngineAudio::GearChanged(const CarSounds& sounds, float hold) {
    if (AudioSource* sound = sounds.switchGear.get()) sound->Play();
    shiftTime = hold;
}

void EngineAudio::Update(float motorRPM, float accel, const CarSetting& setting, const CarSounds& sounds) {
    const float revRange = setting.shiftUpRPM - setting.idleRPM;
    Pitch = Mathf::Clamp((motorRPM - setting.idleRPM) / revRange + 1.2f, 1.0f, 10.0f);
    shiftTime = Mathf::MoveTowards(shiftTime, 0.0f, 0.1f);

    AudioSource* idle = sounds.IdleEngine.get();
    AudioSource* low = sounds.LowEngine.get();
    AudioSource* high = sounds.HighEngine.get();
    auto approach = [](AudioSource* source, float target, float rate) {
        if (source) source->SetVolume(source->volume() + (target - source->volume()) * rate);
    };
    if (Pitch == 1.0f) {
        approach(idle, 1.0f, 0.1f);
        approach(low, 0.5f, 0.1f);
        approach(high, 0.0f, 0.1f);
        return;
    }
    approach(idle, 1.8f - Pitch, 0.1f);
    if ((Pitch > PitchDelay || accel > 0.0f) && shiftTime == 0.0f) {
        approach(low, 0.0f, 0.2f);
        approach(high, 1.0f, 0.1f);
    } else {
        approach(low, 0.5f, 0.1f);
        approach(high, 0.0f, 0.2f);
    }
    if (high) high->SetPitch(Pitch);
    if (low) low->SetPitch(Pitch);
    PitchDelay = Pitch;
}
