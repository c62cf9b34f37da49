#pragma once

#include <array>
#include <vector>

#include "game/race/DriverDemands.h"
#include "game/race/EngineAudio.h"
#include "game/race/Gearbox.h"
#include "game/race/VehicleBoost.h"
#include "game/race/VehicleControlRecords.h"
#include "game/race/VehicleControlRules.h"
#include "game/race/VehicleEngine.h"
#include "game/race/WheelEffects.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
class Rigidbody;
}  // namespace platform

class VehicleControl;

/// Looks at (recording) or sets (replaying) a vehicle's demands and gearbox at the start of each
/// of its physics steps, before the controller reads them.
class DemandTap {
public:
    virtual ~DemandTap() = default;
    virtual void BeforeStep(VehicleControl& vehicle) = 0;
};

/// Drives one vehicle on the engine's wheel colliders. Each physics step it takes the driver's
/// demands, changes gear, turns the engine, sets motor and brake torque, speed-dependent steering
/// and grip, runs the boost, the lights, the engine sounds and the wheels' visuals and ground
/// effects. Each of those jobs is a part of its own (`demands`, `gearbox`, `engine`, `boost`,
/// `engineAudio`, `wheelEffects`, the lights); this component holds them with the vehicle's
/// settings and does the work in its fixed order. Wheel order: front right, front left, back
/// right, back left; a bike names only the front right and back right wheels and rides on those
/// two (its balance is `BikeBalance`'s business).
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

    /// What the camera's on-screen controls, the keyboard and the autopilot ask for.
    DriverDemands demands;
    Gearbox gearbox;
    VehicleEngine engine;
    VehicleBoost boost;
    EngineAudio engineAudio;
    WheelEffects wheelEffects;

    /// Not read by any step.
    float torque = 100.0f;
    /// Body speed × 2.7.
    float speed = 0.0f;
    /// Speed of the previous physics step.
    float lastSpeed = -10.0f;
    /// Not read by any step.
    bool shifting = false;
    std::vector<float> efficiencyTable = DefaultEfficiencyTable();
    float efficiencyTableStep = 250.0f;
    /// Wheel spin angle kept while braking.
    float w_rotate = 0.0f;
    /// Own tyre slip factor.
    float slip = 0.0f;
    /// Slip factor imposed by contacts with other vehicles.
    float slip2 = 0.0f;
    platform::Ref<platform::Rigidbody> myRigidbody;
    std::vector<WheelComponent> wheels;
    /// The run's recorder or replayer, when there is one; it outlives no scene.
    DemandTap* demandTap = nullptr;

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
    void BrakeAndSlip(WheelComponent& w, bool rear);
    void SetGrip(platform::WheelCollider& collider) const;
    /// The grip share of the surface under the wheel, from the surface list (1 when unlisted or
    /// in the air).
    float SurfaceGrip(const platform::WheelCollider& collider) const;
    void DriveAndSteer(WheelComponent& w, float efficiency);
    void SoftenOtherVehicle(const platform::Collision& collision, float slipValue);
};
