/*
 * Burns or refills a vehicle's boost energy one step at a time and picks the engine torque to
 * match. While burning, the nitro sound and the flames fade in; otherwise they fade out. A missing
 * sound or particle system is skipped.
 */
#include "game/race/VehicleBoost.h"

#include "platform/audio/AudioSource.h"
#include "platform/math/Mathf.h"
#include "platform/render/ParticleSystem.h"

using namespace platform;

namespace {
void BlendEmission(ParticleSystem* particles, float target, float fraction) {
    if (particles) particles->emission.rateOverTime = Mathf::Lerp(particles->emission.rateOverTime, target, fraction);
}
}  // namespace

void VehicleBoost::Run(bool asked, float dt, const CarSetting& setting, const CarSounds& sounds,
                       const CarParticles& particles) {
    ParticleSystem* flame1 = particles.shiftParticle1.get();
    ParticleSystem* flame2 = particles.shiftParticle2.get();
    AudioSource* nitro = sounds.nitro.get();
    if (asked && shifmotor) {
        // Tested before the drain, so the step that finds the energy already at 0 disarms the
        // boost and still finishes this branch, at `carPower` with the flames fading.
        if (powerShift == 0.0f) shifmotor = false;
        powerShift = Mathf::MoveTowards(powerShift, 0.0f, 10.0f * dt);
        if (nitro) {
            nitro->SetVolume(Mathf::Lerp(nitro->volume(), 1.0f, 10.0f * dt));
            if (!nitro->isPlaying()) nitro->Play();
        }
        curTorque = powerShift > 0.0f ? setting.shiftPower : setting.carPower;
        const float rate = powerShift > 0.0f ? 50.0f : 0.0f;
        BlendEmission(flame1, rate, 10.0f * dt);
        BlendEmission(flame2, rate, 10.0f * dt);
    } else {
        // Letting go early does not disarm: a boost released at 5 can burn again at once.
        if (powerShift > 20.0f) shifmotor = true;
        if (nitro) {
            nitro->SetVolume(Mathf::MoveTowards(nitro->volume(), 0.0f, 2.0f * dt));
            if (nitro->volume() == 0.0f) nitro->Stop();
        }
        powerShift = Mathf::MoveTowards(powerShift, 100.0f, 5.0f * dt);
        curTorque = setting.carPower;
        BlendEmission(flame1, 0.0f, 10.0f * dt);
        BlendEmission(flame2, 0.0f, 10.0f * dt);
    }
}
