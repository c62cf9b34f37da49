#pragma once

#include <array>
#include <vector>

#include "game/race/VehicleControlRecords.h"
#include "game/race/VehicleControlRules.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
class Rigidbody;
class ParticleSystem;
class AudioSource;
struct WheelHit;
}  // namespace platform

/// Drives one vehicle on the engine's wheel colliders: gearbox, engine revolutions, motor and
/// brake torque, speed-dependent steering and grip, boost, lights, engine sounds, wheel visuals
/// and per-wheel ground effects. Wheel order: front right, front left, back right, back left; a
/// bike names only the front right and back right wheels and rides on those two (its balance is
/// `BikeBalance`'s business).
class VehicleControl : public platform::Behaviour {
    CURVED_COMPONENT(VehicleControl, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<VehicleControl>& b);

    ControlMode controlMode = ControlMode::simple;
    bool activeControl = false;
    CarWheels carWheels;
    CarLights carLights;
    CarSounds carSounds;
    CarParticles carParticles;
    CarSetting carSetting;

    float steer = 0.0f;
    float accel = 0.0f;
    bool brake = false;
    bool shifmotor = false;
    float curTorque = 100.0f;
    float powerShift = 100.0f;
    bool shift = false;
    float torque = 100.0f;
    float speed = 0.0f;
    float lastSpeed = -10.0f;
    bool shifting = false;
    std::vector<float> efficiencyTable = DefaultEfficiencyTable();
    float efficiencyTableStep = 250.0f;
    float Pitch = 0.0f;
    float PitchDelay = 0.0f;
    float shiftTime = 0.0f;
    float shiftDelay = 0.0f;
    int currentGear = 0;
    bool NeutralGear = true;
    float motorRPM = 0.0f;
    bool Backward = false;
    float accelFwd = 0.0f;
    float accelBack = 0.0f;
    float steerAmount = 0.0f;
    float wantedRPM = 0.0f;
    float w_rotate = 0.0f;
    float slip = 0.0f;
    float slip2 = 0.0f;
    std::array<platform::Ref<platform::GameObject>, 4> Particle;
    platform::Vector3 steerCurAngle;
    platform::Ref<platform::Rigidbody> myRigidbody;
    std::vector<WheelComponent> wheels;

    void ShiftUp();
    void ShiftDown();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnCollisionStay(const platform::Collision& collision) override;
    void OnDrawGizmos() override;

private:
    WheelComponent SetWheelComponent(platform::GameObject* wheel, float maxSteer, bool drive, bool rear);
    void ConfigureCollider(platform::WheelCollider& collider) const;
    void ReadDemands();
    void RunAutomaticGearbox();
    void UpdateLights();
    void BrakeAndSlip(WheelComponent& w, bool rear);
    void SetGrip(platform::WheelCollider& collider) const;
    void RunBoost(float dt);
    void SpinWheelModel(WheelComponent& w, float dt);
    void FollowGround(WheelComponent& w, size_t index, bool rear, float dt);
    void ShowGroundEffect(size_t index, const platform::WheelHit& hit, bool rear, float dt);
    void DriveAndSteer(WheelComponent& w, float efficiency);
    void UpdateEngineSounds();
    void SoftenOtherVehicle(const platform::Collision& collision, float slipValue);

    // Each ground effect's particles and sound, found once when the effect is made: the wheels
    // use them every physics step.
    std::array<platform::Ref<platform::ParticleSystem>, 4> effectParticles_;
    std::array<platform::Ref<platform::AudioSource>, 4> effectSounds_;
};
