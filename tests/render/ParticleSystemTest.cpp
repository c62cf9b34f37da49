/*
 * Drives particle systems by hand with Simulate, or through the frame loop, and checks how many
 * particles live and how they start. Emission turns rate × time into whole particles and carries
 * the fraction over, lifetime takes them away again, and maxParticles caps the number. Most cases
 * set a lifetime far longer than the time simulated, so the count equals what was emitted. The
 * last test uses extreme values to check that the cap also holds where the number owed would not
 * fit an int.
 */
#include <gtest/gtest.h>

#include "platform/app/HeadlessRunner.h"
#include "platform/render/ParticleSystem.h"

using namespace platform;

namespace {

class Particles : public ::testing::Test {
protected:
    ParticleSystem* Make(float rate, float lifetime) {
        auto* system = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
        system->emission.rateOverTime = rate;
        system->main.startLifetime = lifetime;
        return system;
    }
    HeadlessRunner runner;
};

TEST_F(Particles, EmissionCountFollowsRateAndTimeOnlyWhileOnAndPlaying) {
    struct Case {
        const char* what;
        bool emissionOn;
        bool playing;
        float rate;
        float step;
        int steps;
        int expected;
    };
    // The third case owes 2.5 × 0.2 = 0.5 of a particle a step, so four steps give 2; dropping the
    // fraction each time would give none. In the second, 4 × 0.05 = 0.2 a step adds up to 8 over
    // 40 steps.
    const Case cases[] = {
        {"30 per second for 1 s", true, true, 30, 0.1f, 10, 30},
        {"4 per second for 2 s in small steps", true, true, 4, 0.05f, 40, 8},
        {"a fraction owed carries over", true, true, 2.5f, 0.2f, 4, 2},
        {"emission off", false, true, 30, 0.1f, 10, 0},
        {"stopped", true, false, 30, 0.1f, 10, 0},
        {"zero rate", true, true, 0, 0.1f, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With a lifetime of 100 s nothing dies during a case, the longest of which lasts 2 s.
        ParticleSystem* system = Make(c.rate, 100.0f);
        system->emission.enabled = c.emissionOn;
        if (!c.playing) system->Stop();
        for (int i = 0; i < c.steps; ++i) system->Simulate(c.step);
        EXPECT_EQ(system->particleCount(), c.expected);
    }
}

TEST_F(Particles, PlaysOnAwakeAndEmitsThroughTheFrameLoop) {
    ParticleSystem* system = Make(20.0f, 100.0f);
    EXPECT_TRUE(system->isPlaying());
    runner.RunFor(1.0f);
    // One particle either way, since the frames need not end exactly on the second.
    EXPECT_NEAR(system->particleCount(), 20, 1);
}

TEST_F(Particles, ParticlesDieAtTheirLifetimeSoTheCountSettles) {
    ParticleSystem* system = Make(10.0f, 0.5f);
    for (int i = 0; i < 40; ++i) system->Simulate(0.1f);
    // 10 a second, each living 0.5 s, leaves 5 alive however long it runs.
    EXPECT_EQ(system->particleCount(), 5);
    system->emission.enabled = false;
    system->Simulate(0.25f);
    // Born 0.1 s apart, the five are about 0 to 0.4 s old; 0.25 s later the ages are 0.25, 0.35,
    // 0.45, 0.55 and 0.65, and the last two are over the limit.
    EXPECT_EQ(system->particleCount(), 3) << "the two oldest passed 0.5 s";
    system->Simulate(0.3f);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(Particles, StopKeepsLivingParticlesAndPlayResumesEmission) {
    ParticleSystem* system = Make(10.0f, 10.0f);
    system->Simulate(1.0f);
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    system->Simulate(1.0f);
    EXPECT_EQ(system->particleCount(), 10);
    system->Play();
    system->Simulate(1.0f);
    // The second spent stopped is not made up for: 10 more particles, not 20.
    EXPECT_EQ(system->particleCount(), 20);
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(Particles, MaxParticlesCapsEmission) {
    ParticleSystem* system = Make(100.0f, 10.0f);
    system->main.maxParticles = 7;
    system->Simulate(1.0f);
    EXPECT_EQ(system->particleCount(), 7);
}

TEST_F(Particles, NewParticlesStartWithTheMainValuesAndFlyAlongTheObjectsForwardAxis) {
    ParticleSystem* system = Make(0.0f, 10.0f);
    // A cone of zero width leaves only the forward axis, so the position can be worked out
    // exactly.
    system->coneAngle = 0.0f;
    system->main.startSpeed = 4.0f;
    system->main.startSize = 0.25f;
    system->main.startColor = Color(1, 0.5f, 0, 1);
    system->transform()->SetPosition({1, 2, 3});
    system->transform()->SetEulerAngles({0, 90, 0});  // forward is +x
    system->Emit(1);
    // 4 a second for 0.5 s is 2 along +x, from x = 1 to 3; y and z stay at 2 and 3.
    system->Simulate(0.5f);
    const ParticleSystem::Particle& p = system->particles().at(0);
    EXPECT_NEAR(p.position.x, 3.0f, 1e-4f);
    EXPECT_NEAR(p.position.y, 2.0f, 1e-4f);
    EXPECT_NEAR(p.position.z, 3.0f, 1e-4f);
    EXPECT_EQ(p.size, 0.25f);
    EXPECT_EQ(p.color, Color(1, 0.5f, 0, 1));
}

TEST_F(Particles, ConeAngleBoundsTheDirections) {
    ParticleSystem* system = Make(0.0f, 10.0f);
    system->coneAngle = 20.0f;
    system->main.startSpeed = 1.0f;
    system->Emit(200);
    float widest = 0.0f;
    // The object is not turned, so the world's forward is the axis of the cone. The velocities are
    // read straight after Emit, with no time simulated.
    for (const auto& p : system->particles()) widest = std::max(widest, Vector3::Angle(Vector3::forward(), p.velocity));
    EXPECT_LE(widest, 20.01f);
    EXPECT_GT(widest, 10.0f) << "directions spread over the cone";
}

}  // namespace

// A stall of a frame or a rate far beyond any effect's once made a count past the int range (undefined
// behaviour the sanitizer build reports): a frame emits at most a full system, and the next frames
// emit at their rate again.
TEST(ParticleBounds, AHugeFrameEmitsAFullSystemAndNoMore) {
    HeadlessRunner runner;
    auto* system = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // Longer than the 1e20 s frame below, so the particles it emits are not dead of age when they
    // are counted.
    system->main.startLifetime = 1e30f;
    system->main.maxParticles = 50;
    system->emission.rateOverTime = 1e12f;
    // 1e12 × 1e20 = 1e32 particles are owed, which a float can hold but an int, ending near 2.1e9,
    // cannot. The number has to be limited before it is converted.
    system->Simulate(1e20f);
    EXPECT_EQ(system->particleCount(), 50);
    system->Clear();
    // Nothing of that huge debt may be left over: ten steps of 0.1 s at 10 a second give about 10,
    // where a leftover would fill the system to 50 again.
    system->emission.rateOverTime = 10.0f;
    for (int i = 0; i < 10; ++i) system->Simulate(0.1f);
    EXPECT_NEAR(system->particleCount(), 10, 1);
}
