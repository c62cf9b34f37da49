#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Random.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
template <class T>
struct RecordBinder;
}

namespace platform {

/// Particles simulated on the CPU every frame and drawn as camera-facing quads. New particles
/// leave the object's position in random directions inside a cone around its forward axis.
class ParticleSystem final : public Behaviour {
    CURVED_COMPONENT(ParticleSystem, Behaviour)

    /// What a new particle starts with.
    struct MainModule {
        static void Bind(RecordBinder<MainModule>& b);
        Color startColor = Color::white();
        float startSize = 1.0f;
        float startSpeed = 5.0f;
        float startLifetime = 5.0f;
        /// Downward acceleration in multiples of 9.81 m/s².
        float gravityModifier = 0.0f;
        int maxParticles = 1000;
        bool playOnAwake = true;
        /// Particles move with the object (Local) or stay where they were emitted (World).
        bool simulateInWorldSpace = true;
    };
    /// How many particles are born.
    struct EmissionModule {
        static void Bind(RecordBinder<EmissionModule>& b);
        bool enabled = true;
        /// Particles per second while playing.
        float rateOverTime = 10.0f;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 1.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    static void Bind(TypeBinder<ParticleSystem>& b);

    MainModule main;
    EmissionModule emission;
    /// Half-angle of the emission cone in degrees (0: straight along forward, 180: all round).
    float coneAngle = 25.0f;

    void Play();
    /// Stops emitting; living particles fade out on their own.
    void Stop();
    void Clear();
    /// `count` particles at once, even while stopped or with emission off.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// In world space when `main.simulateInWorldSpace`, else in the object's local space.
    const std::vector<Particle>& particles() const { return particles_; }

    /// Advances ages, moves particles and emits by the rate (the engine calls it every frame).
    void Simulate(float deltaTime);

    void Awake() override;
    void Update() override;

private:
    void Spawn();

    std::vector<Particle> particles_;
    bool playing_ = false;
    Random random_;  // own stream, so particles never shift the game's random sequence
    float emitDebt_ = 0.0f;  // fraction of a particle owed to the next frame
};

}  // namespace platform
