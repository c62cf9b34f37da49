#pragma once

#include <array>
#include <cstddef>

#include "game/race/VehicleControlRecords.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Object.h"

namespace platform {
class AudioSource;
class ParticleSystem;
class Transform;
struct WheelHit;
}  // namespace platform

/// What the wheels show: each wheel model spun by its collider and turned with its steering, hung
/// where the ground holds it, the steering wheel in the cab, and under each wheel on the ground a
/// ground effect (particles and a rolling or skidding sound by surface) made on its first contact.
class WheelEffects {
public:
    /// What the ground effects read of the vehicle this step.
    struct Driving {
        platform::Transform* vehicle = nullptr;
        const CarSetting* setting = nullptr;
        /// Template of a wheel's ground effect; none shows no effects.
        platform::GameObject* effectTemplate = nullptr;
        /// Suspension travel: a wheel in the air hangs this far below its rest.
        float travel = 0.0f;
        float speed = 0.0f;
        float accel = 0.0f;
        bool brake = false;
        float dt = 0.0f;
    };

    /// Per-wheel ground effect objects, in wheel order.
    std::array<platform::Ref<platform::GameObject>, 4> Particle;
    /// Rest angles of the steering-wheel model.
    platform::Vector3 steerCurAngle;

    /// Keeps the steering-wheel model's rest angles (it may be absent).
    void Start(platform::GameObject* steeringWheel);
    void TurnSteeringWheel(platform::GameObject* steeringWheel, float steer) const;
    void SpinWheel(WheelComponent& w, float dt) const;
    /// Hangs wheel `index`'s model on its suspension and shows its ground effect; true when the
    /// wheel is in the air (a wheel without a model is left alone and reads as not).
    bool FollowGround(WheelComponent& w, size_t index, const Driving& driving);

private:
    void MakeGroundEffect(size_t index, platform::GameObject& wheelModel, const Driving& driving);
    void ShowGroundEffect(size_t index, const platform::WheelHit& hit, bool rear, const Driving& driving);

    // Each ground effect's particles and sound, found once when the effect is made: the wheels
    // use them every physics step.
    std::array<platform::Ref<platform::ParticleSystem>, 4> effectParticles_;
    std::array<platform::Ref<platform::AudioSource>, 4> effectSounds_;
};
