/*
 * Simulate moves and ages the living particles, removes the expired ones and then emits by the
 * rate, so a newborn is first moved on the next step. Play and Stop only change the flag that
 * Simulate reads. Both timed and manual emission go through Emit to Spawn, which enforces
 * `maxParticles` and picks the direction and starting values.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/TypeBinder.h"
#include "platform/engine/Time.h"

namespace platform {

void ParticleSystem::MainModule::Bind(RecordBinder<MainModule>& b) {
    b.Field("startColor", &MainModule::startColor)
        .Field("startSize", &MainModule::startSize, 0, 100)
        .Field("startSpeed", &MainModule::startSpeed, -1000, 1000)
        .Field("startLifetime", &MainModule::startLifetime, 0, 100)
        .Field("gravityModifier", &MainModule::gravityModifier, -100, 100)
        .Field("maxParticles", &MainModule::maxParticles, 0, 100000)
        .Field("playOnAwake", &MainModule::playOnAwake)
        .Field("simulateInWorldSpace", &MainModule::simulateInWorldSpace);
}

void ParticleSystem::EmissionModule::Bind(RecordBinder<EmissionModule>& b) {
    b.Field("enabled", &EmissionModule::enabled).Field("rateOverTime", &EmissionModule::rateOverTime, 0, 10000);
}

void ParticleSystem::Bind(TypeBinder<ParticleSystem>& b) {
    b.Field("main", &ParticleSystem::main)
        .Field("emission", &ParticleSystem::emission)
        .Field("coneAngle", &ParticleSystem::coneAngle, 0, 90)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Awake() {
    if (main.playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
    // Only a real restart drops the owed fraction; calling Play every frame while playing must not
    // starve a slow rate.
    if (!playing_) emitDebt_ = 0.0f;
    playing_ = true;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    // A full system drops the request silently, and a limit of zero lets nothing be born.
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    // A direction in the cone: uniform over the cap's area, turned onto the object's forward axis.
    const float cosLimit = std::cos(Mathf::Clamp(coneAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    // Drawing the cosine evenly, not the angle, keeps directions from crowding around the axis.
    // For a 60 degree cone `cosLimit` is 0.5, so a random value of 0.5 gives 0.75, about 41
    // degrees.
    const float cosTheta = 1.0f - random_.value() * (1.0f - cosLimit);
    // Rounding could push the difference just below zero, and its square root would be NaN.
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random_.value() * 2.0f * Mathf::PI;
    const Vector3 local{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
    Particle particle;
    particle.velocity = local * main.startSpeed;
    if (main.simulateInWorldSpace) {
        particle.position = transform()->position();
        particle.velocity = transform()->rotation() * particle.velocity;
    }
    particle.color = main.startColor;
    particle.size = main.startSize;
    particle.lifetime = main.startLifetime;
    particles_.push_back(particle);
}

void ParticleSystem::Simulate(float deltaTime) {
    const Vector3 gravity = Vector3::down() * (9.81f * main.gravityModifier);
    for (Particle& particle : particles_) {
        particle.age += deltaTime;
        // Velocity changes before position, so gravity already counts in this step's move.
        particle.velocity += gravity * deltaTime;
        particle.position += particle.velocity * deltaTime;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!playing_ || !emission.enabled || emission.rateOverTime <= 0.0f) {
        // No debt builds up while emission is off, so resuming causes no burst.
        emitDebt_ = 0.0f;
        return;
    }
    // At rate 10 and a step of 0.25 the debt is 2.5: two are born and 0.5 is kept, so the next
    // such step reaches 3.
    emitDebt_ += emission.rateOverTime * deltaTime;
    // At most a full system a frame: a long stall or a huge rate must not overflow the count.
    const float due = std::min(std::floor(emitDebt_), static_cast<float>(std::max(main.maxParticles, 0)));
    // When the cap cut `due`, the backlog is thrown away: a debt of 5000 with a limit of 1000
    // leaves 1, not 4000.
    emitDebt_ = std::min(emitDebt_ - due, 1.0f);
    Emit(static_cast<int>(due));
}

}  // namespace platform
