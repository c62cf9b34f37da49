#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/FieldCodecFwd.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class Light;
class AudioSource;
class ParticleSystem;
class WheelCollider;
}  // namespace platform

/// Where the controller's demands come from.
enum class ControlMode : int32_t { simple = 1, touch = 2 };

template <>
struct platform::EnumNames<ControlMode> {
    // Indexed by value; 0 is not a mode.
    static constexpr std::array names{"", "simple", "touch"};
};

/// The four wheel model objects and which axles drive; a bike leaves both left wheels empty.
struct ConnectWheel {
    bool frontWheelDrive = true;
    platform::Ref<platform::GameObject> frontRight;
    platform::Ref<platform::GameObject> frontLeft;
    bool backWheelDrive = true;
    platform::Ref<platform::GameObject> backRight;
    platform::Ref<platform::GameObject> backLeft;
    static void Bind(platform::RecordBinder<ConnectWheel>& b);
};

struct WheelSetting {
    float Radius = 0.4f;
    float Weight = 1000.0f;
    /// Suspension travel.
    float Distance = 0.2f;
    static void Bind(platform::RecordBinder<WheelSetting>& b);
};

struct CarWheels {
    ConnectWheel wheels;
    WheelSetting setting;
    static void Bind(platform::RecordBinder<CarWheels>& b);
};

struct CarLights {
    std::vector<platform::Ref<platform::Light>> brakeLights;
    std::vector<platform::Ref<platform::Light>> reverseLights;
    static void Bind(platform::RecordBinder<CarLights>& b);
};

struct CarSounds {
    platform::Ref<platform::AudioSource> IdleEngine;
    platform::Ref<platform::AudioSource> LowEngine;
    platform::Ref<platform::AudioSource> HighEngine;
    platform::Ref<platform::AudioSource> nitro;
    platform::Ref<platform::AudioSource> switchGear;
    static void Bind(platform::RecordBinder<CarSounds>& b);
};

struct CarParticles {
    /// Template of the per-wheel ground effect.
    platform::Ref<platform::GameObject> brakeParticlePerfab;
    platform::Ref<platform::ParticleSystem> shiftParticle1;
    platform::Ref<platform::ParticleSystem> shiftParticle2;
    std::vector<platform::Ref<platform::GameObject>> wheelParticle;
    static void Bind(platform::RecordBinder<CarParticles>& b);
};

/// One ground surface, matched by the tag of the collider under a wheel.
struct HitGround {
    std::string tag = "street";
    bool grounded = false;
    platform::AudioClipPtr brakeSound;
    platform::AudioClipPtr groundSound;
    platform::Color brakeColor;
    /// Share of the tyres' grip left on this surface: below 1 on loose ground such as a verge,
    /// so leaving the asphalt costs speed and cornering but not the run.
    float grip = 1.0f;
    static void Bind(platform::RecordBinder<HitGround>& b);
};

struct CarSetting {
    bool showNormalGizmos = false;
    /// The steering-wheel model; may be absent.
    platform::Ref<platform::GameObject> carSteer;
    std::vector<HitGround> hitGround;
    std::vector<platform::Ref<platform::GameObject>> cameraSwitchView;
    float springs = 25000.0f;
    float dampers = 1500.0f;
    float carPower = 120.0f;
    float shiftPower = 150.0f;
    float brakePower = 8000.0f;
    /// Brake torque on each wheel while no pedal is pressed (N·m), the engine's drag. A light
    /// vehicle on small wheels sets less: the same torque would lock a bike's tyres and leave them
    /// no grip to turn with whenever the rider lifts off.
    float coastingBrake = 1000.0f;
    /// Downward push on the body (N) for each wheel off the ground, so a jump comes down quickly.
    /// It is sized for a car of about a tonne on four wheels (4 × 5000 N: 20 m/s² with all of them
    /// in the air); a bike sets the push that gives its mass the same pull.
    float airborneDownforce = 5000.0f;
    /// Centre of mass, body-local.
    platform::Vector3 shiftCentre{0.0f, -0.8f, 0.0f};
    float maxSteerAngle = 25.0f;
    float shiftDownRPM = 1500.0f;
    float shiftUpRPM = 2500.0f;
    float idleRPM = 500.0f;
    float stiffness = 2.0f;
    bool automaticGear = true;
    /// Gear ratios; index 0 is reverse.
    std::vector<float> gears{-10.0f, 9.0f, 6.0f, 4.5f, 3.0f, 2.5f};
    float LimitBackwardSpeed = 60.0f;
    float LimitForwardSpeed = 220.0f;
    static void Bind(platform::RecordBinder<CarSetting>& b);
};

/// One wheel at run time: its model, its engine collider and its display state.
struct WheelComponent {
    platform::Ref<platform::GameObject> wheel;
    platform::Ref<platform::WheelCollider> collider;
    /// The collider object's local position at start.
    platform::Vector3 startPos;
    /// Spin angle, degrees.
    float rotation = 0.0f;
    /// Displayed steering angle, degrees.
    float rotation2 = 0.0f;
    float maxSteer = 0.0f;
    bool drive = false;
    bool rear = false;
    float pos_y = 0.0f;
    /// The collider's grip cap as made; each step scales it by the surface under the wheel.
    float gripLimit = 0.0f;
};
