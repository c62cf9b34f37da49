/*
 * Animates the wheel models and steering wheel and drives the particles and sound under each
 * wheel. FollowGround asks the collider for a ground contact: in the air it stops the particles
 * and drops the model, on the ground it makes the effect if needed, updates it for the surface,
 * then sets the model's height. The effect object, its particles and its sound share the wheel's
 * index across three arrays, so an index must stay below 4 and belong to the same wheel
 * throughout.
 */
#include "game/race/WheelEffects.h"

#include <cmath>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

using namespace platform;

void WheelEffects::Start(GameObject* steeringWheel) {
    if (steeringWheel) steerCurAngle = steeringWheel->transform()->localEulerAngles();
}

void WheelEffects::TurnSteeringWheel(GameObject* steeringWheel, float steer) const {
    if (!steeringWheel) return;
    // Turned from the stored rest angles rather than the current ones, so repeated calls don't add
    // up; a steer of 1 gives 120 degrees.
    steeringWheel->transform()->SetLocalEulerAngles(
        Vector3(steerCurAngle.x, steerCurAngle.y, steerCurAngle.z - 120.0f * steer));
}

void WheelEffects::SpinWheel(WheelComponent& w, float dt) const {
    const WheelCollider& c = *w.collider;
    // Revolutions per minute times 6 is degrees per second: 60 rpm over 0.02 s adds 7.2 degrees.
    w.rotation = Mathf::Repeat(w.rotation + dt * c.rpm() * 360.0f / 60.0f, 360.0f);
    if (w.rotation >= 360.0f) w.rotation = 0.0f;
    // Closes a tenth of the gap per call, whatever dt is: toward 20 degrees it shows 2, then 3.8.
    w.rotation2 += (c.steerAngle - w.rotation2) * 0.1f;
    if (GameObject* model = w.wheel.get()) {
        model->transform()->SetLocalRotation(Quaternion::Euler(Vector3(w.rotation, w.rotation2, 0.0f)));
    }
}

void WheelEffects::MakeGroundEffect(size_t index, GameObject& wheelModel, const Driving& driving) {
    GameObject* effect =
        GameObject::Instantiate(driving.effectTemplate, wheelModel.transform()->position(), Quaternion::identity());
    effect->name = "WheelParticle";
    effect->transform()->SetParent(driving.vehicle);
    auto* sound = effect->AddComponent<AudioSource>();
    sound->maxDistance = 50.0f;
    sound->SetSpatialBlend(1.0f);
    sound->SetDopplerLevel(5.0f);
    sound->rolloffMode = AudioRolloffMode::Custom;
    Particle[index] = effect;
    effectParticles_[index] = effect->GetComponent<ParticleSystem>();
    effectSounds_[index] = sound;
}

void WheelEffects::ShowGroundEffect(size_t i, const WheelHit& hit, bool rear, const Driving& driving) {
    if (!Particle[i]) return;
    ParticleSystem* particles = effectParticles_[i].get();
    AudioSource* sound = effectSounds_[i].get();
    const float speed = driving.speed;
    const bool brake = driving.brake;
    const float sideSlip = std::fabs(hit.sidewaysSlip);
    const std::string surfaceTag = hit.collider ? hit.collider->gameObject()->tag : std::string();

    bool surfaceGrounded = false;
    // The loop doesn't stop at a match, so with duplicate tags the last entry decides. With no
    // match, the surface counts as not grounded and the clip and colour stay as they were.
    for (const HitGround& surface : driving.setting->hitGround) {
        if (surface.tag != surfaceTag) continue;
        surfaceGrounded = surface.grounded;
        if (sound) {
            if ((brake || sideSlip > 0.5f) && speed > 1.0f) {
                sound->clip = surface.brakeSound;
            } else if (sound->clip != surface.groundSound && !sound->isPlaying()) {
                sound->clip = surface.groundSound;
            }
        }
        if (particles) particles->main.startColor = surface.brakeColor;
    }

    auto play = [sound](float volume) {
        if (!sound) return;
        sound->SetVolume(volume);
        if (!sound->isPlaying()) sound->Play();
    };
    const bool skidding = (brake || sideSlip > 0.6f) && speed > 1.0f;
    // Rolling on a grounded surface is tested first, so it wins over a sideways skid unless the
    // brake is on. A front wheel skidding without negative accel matches no branch and keeps its
    // current effect.
    if (surfaceGrounded && speed > 5.0f && !brake) {
        if (particles) particles->emission.enabled = true;
        play(0.5f);
    } else if (skidding && (driving.accel < 0.0f || rear)) {
        play(10.0f);
        if (particles) particles->emission.enabled = true;
    } else if (!skidding) {
        if (particles) particles->emission.enabled = false;
        // Fades the volume instead of cutting it: with dt 0.02 it loses a fifth per step, 0.5
        // becoming 0.4.
        if (sound) sound->SetVolume(Mathf::Lerp(sound->volume(), 0.0f, 10.0f * driving.dt));
    }
}

bool WheelEffects::FollowGround(WheelComponent& w, size_t index, const Driving& driving) {
    GameObject* model = w.wheel.get();
    if (!model) return false;
    WheelCollider& c = *w.collider;
    Vector3 p = model->transform()->localPosition();
    WheelHit hit;
    const bool airborne = !c.GetGroundHit(hit);
    if (airborne) {
        if (Particle[index]) {
            if (ParticleSystem* particles = effectParticles_[index].get()) particles->emission.enabled = false;
        }
        p.y = w.startPos.y - driving.travel;
    } else {
        if (driving.effectTemplate && !Particle[index]) MakeGroundEffect(index, *model, driving);
        ShowGroundEffect(index, hit, w.rear, driving);
        Transform* vehicle = driving.vehicle;
        const float lift = Vector3::Dot(model->transform()->position() - hit.point, vehicle->up()) /
                           vehicle->lossyScale().x;
        // Lift is the model's height above the contact along the vehicle's up axis, and the model
        // moves until that equals the radius. With lift 0.5 and radius 0.4 it drops by 0.1; pos_y
        // caps how high it may rise.
        p.y = Mathf::Clamp(p.y - (lift - c.radius), -10.0f, w.pos_y);
    }
    model->transform()->SetLocalPosition(p);
    return airborne;
}
