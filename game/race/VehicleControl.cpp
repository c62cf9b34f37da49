#include "game/race/VehicleControl.h"

#include <algorithm>
#include <cmath>

#include "game/race/VehicleControlRules.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Gizmos.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"
#include "platform/engine/Time.h"

using namespace platform;

namespace {
constexpr float kLightOn = 8.0f;
constexpr float kLightFadePerStep = 0.5f;

void FadeLight(Light* light, float target) {
    if (!light) return;
    light->intensity = Mathf::MoveTowards(light->intensity, target, kLightFadePerStep);
    light->SetEnabled(light->intensity != 0.0f);
}

void BlendEmission(ParticleSystem* particles, float target, float fraction) {
    if (particles) particles->emission.rateOverTime = Mathf::Lerp(particles->emission.rateOverTime, target, fraction);
}

// The forward curve every step re-states: only its stiffness follows the slip.
WheelFrictionCurve ForwardCurve(WheelFrictionCurve curve, float stiffness) {
    curve.asymptoteValue = 5000.0f;
    curve.extremumSlip = 2.0f;
    curve.asymptoteSlip = 20.0f;
    curve.stiffness = stiffness;
    return curve;
}

VehicleControl* VehicleOf(const Collision& collision) {
    if (!collision.transform) return nullptr;
    return collision.transform->root()->gameObject()->GetComponent<VehicleControl>();
}
}  // namespace

void VehicleControl::Bind(TypeBinder<VehicleControl>& b) {
    b.Field("controlMode", &VehicleControl::controlMode)
        .Field("activeControl", &VehicleControl::activeControl)
        .Field("carWheels", &VehicleControl::carWheels)
        .Field("carLights", &VehicleControl::carLights)
        .Field("carSounds", &VehicleControl::carSounds)
        .Field("carParticles", &VehicleControl::carParticles)
        .Field("carSetting", &VehicleControl::carSetting)
        .Field("efficiencyTable", &VehicleControl::efficiencyTable)
        .Field("efficiencyTableStep", &VehicleControl::efficiencyTableStep)
        .Method("ShiftUp", &VehicleControl::ShiftUp)
        .Method("ShiftDown", &VehicleControl::ShiftDown);
}

WheelComponent VehicleControl::SetWheelComponent(GameObject* wheel, float maxSteer, bool drive, bool rear) {
    GameObject* holder = GameObject::Create(wheel->name + "WheelCollider", gameObject()->scene());
    holder->transform()->SetParent(transform());
    holder->transform()->SetPositionAndRotation(wheel->transform()->position(), transform()->rotation());
    WheelComponent result;
    result.wheel = wheel;
    result.collider = holder->AddComponent<WheelCollider>();
    result.drive = drive;
    result.rear = rear;
    result.maxSteer = maxSteer;
    result.startPos = holder->transform()->localPosition();
    result.pos_y = result.startPos.y;
    return result;
}

void VehicleControl::ConfigureCollider(WheelCollider& collider) const {
    collider.suspensionDistance = carWheels.setting.Distance;
    JointSpring spring = collider.suspensionSpring;
    spring.spring = carSetting.springs;
    spring.damper = carSetting.dampers;
    collider.suspensionSpring = spring;
    collider.radius = carWheels.setting.Radius;
    collider.mass = carWheels.setting.Weight;

    collider.forwardFriction = ForwardCurve(collider.forwardFriction, carSetting.stiffness);

    WheelFrictionCurve sideways = collider.sidewaysFriction;
    sideways.asymptoteValue = 7500.0f;
    sideways.asymptoteSlip = 2.0f;
    sideways.stiffness = carSetting.stiffness;
    collider.sidewaysFriction = sideways;
}

void VehicleControl::Awake() {
    // Every step indexes the gear table by the current gear: without reverse and one forward
    // ratio there is nothing to drive with, so the vehicle stays parked and says why.
    if (carSetting.gears.size() < 2) {
        LogError("VehicleControl on '" + gameObject()->name + "': the gear table needs a reverse and at least one "
                 "forward ratio, found " + std::to_string(carSetting.gears.size()) + "; the vehicle will not drive");
        SetEnabled(false);
        return;
    }
    if (carSetting.automaticGear) NeutralGear = false;
    myRigidbody = GetComponent<Rigidbody>();

    const ConnectWheel& connect = carWheels.wheels;
    struct Place {
        GameObject* model;
        bool rear;
    };
    std::vector<Place> places{{connect.frontRight.get(), false}, {connect.frontLeft.get(), false},
                              {connect.backRight.get(), true}, {connect.backLeft.get(), true}};
    // A single-track vehicle (a bike) names only the right-hand wheel of each axle.
    if (!connect.frontLeft && !connect.backLeft) places = {places[0], places[2]};
    wheels.clear();
    // Any other missing wheel object is a set-up error of the template: such a vehicle gets no wheels.
    const bool complete = std::all_of(places.begin(), places.end(), [](const Place& p) { return p.model != nullptr; });
    for (size_t i = 0; complete && i < places.size(); ++i) {
        const bool rear = places[i].rear;
        const bool drive = rear ? connect.backWheelDrive : connect.frontWheelDrive;
        wheels.push_back(SetWheelComponent(places[i].model, rear ? 0.0f : carSetting.maxSteerAngle, drive, rear));
    }
    if (GameObject* wheelModel = carSetting.carSteer.get()) steerCurAngle = wheelModel->transform()->localEulerAngles();
    for (WheelComponent& w : wheels) ConfigureCollider(*w.collider);
}

void VehicleControl::ShiftUp() {
    const float now = Time::timeSinceLevelLoad();
    if (now < shiftDelay || currentGear >= static_cast<int>(carSetting.gears.size()) - 1) return;
    if (AudioSource* sound = carSounds.switchGear.get()) sound->Play();
    if (!carSetting.automaticGear && currentGear == 0) {
        // Manual: reverse, then neutral, then first.
        if (NeutralGear) {
            currentGear = 1;
            NeutralGear = false;
        } else {
            NeutralGear = true;
        }
    } else {
        currentGear += 1;
    }
    shiftDelay = now + 1.0f;
    shiftTime = 1.5f;
}

void VehicleControl::ShiftDown() {
    const float now = Time::timeSinceLevelLoad();
    if (now < shiftDelay || (currentGear == 0 && !NeutralGear)) return;
    if (AudioSource* sound = carSounds.switchGear.get()) sound->Play();
    if (carSetting.automaticGear) {
        currentGear -= 1;
    } else if (currentGear == 0) {
        NeutralGear = false;
    } else if (currentGear == 1) {
        if (!NeutralGear) {
            currentGear = 0;
            NeutralGear = true;
        }
    } else {
        currentGear -= 1;
    }
    shiftTime = 2.0f;
    shiftDelay = now + 0.1f;
}

void VehicleControl::Update() {
    if (carSetting.automaticGear || !activeControl) return;
    if (Input::GetKeyDown(KeyCode::PageUp)) ShiftUp();
    if (Input::GetKeyDown(KeyCode::PageDown)) ShiftDown();
}

void VehicleControl::ReadDemands() {
    if (!activeControl) {
        shift = false;
        steer = 0.0f;
        accel = 0.0f;
        brake = false;
        return;
    }
    switch (controlMode) {
        case ControlMode::touch:
            accel = accelFwd != 0.0f ? accelFwd : accelBack;
            steer = Mathf::MoveTowards(steer, steerAmount, 0.07f);
            break;
        case ControlMode::simple:
            accel = 0.0f;
            brake = false;
            shift = false;
            if (carWheels.wheels.frontWheelDrive || carWheels.wheels.backWheelDrive) {
                steer = Mathf::MoveTowards(steer, Input::GetAxis("Horizontal"), 0.2f);
                accel = Input::GetAxis("Vertical");
                brake = Input::GetButton("Jump");
                shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
            }
            break;
    }
}

void VehicleControl::RunAutomaticGearbox() {
    const int g = currentGear;
    if (g == 0 && accel > 0.0f) {
        if (speed < 5.0f) ShiftUp();
    } else if (g == 1 && accel < 0.0f) {
        if (speed < 5.0f) ShiftDown();
    } else if (motorRPM > carSetting.shiftUpRPM && accel > 0.0f && speed > 10.0f && !brake) {
        ShiftUp();
    } else if (motorRPM < carSetting.shiftDownRPM && g >= 2) {
        ShiftDown();
    }
}

void VehicleControl::UpdateLights() {
    const float brakeTarget = (brake || accel < 0.0f || speed < 1.0f) ? kLightOn : 0.0f;
    const float reverseTarget = (speed > 2.0f && currentGear == 0) ? kLightOn : 0.0f;
    for (const Ref<Light>& light : carLights.brakeLights) FadeLight(light.get(), brakeTarget);
    for (const Ref<Light>& light : carLights.reverseLights) FadeLight(light.get(), reverseTarget);
}

void VehicleControl::BrakeAndSlip(WheelComponent& w, bool rear) {
    WheelCollider& c = *w.collider;
    const float loosen = speed > 1.0f ? 0.002f : 0.02f;
    if (accel < 0.0f) {
        slip += (1.0f - slip) * loosen;
        wantedRPM = 0.0f;
        c.brakeTorque = carSetting.brakePower;
        w.rotation = w_rotate;
    } else if (brake) {
        // The hand brake works on the rear axle only.
        if (!rear) return;
        if (accel > 0.0f) {
            slip += Mathf::Clamp01(accel * 0.01f) * (5.0f - slip);
        } else {
            slip += (1.0f - slip) * loosen;
        }
        wantedRPM = 0.0f;
        c.brakeTorque = carSetting.brakePower;
        w.rotation = w_rotate;
    } else {
        c.brakeTorque = (accel == 0.0f || NeutralGear) ? carSetting.coastingBrake : 0.0f;
        slip += (CruisingSlipTarget(speed, steer) - slip) * 0.02f;
        w_rotate = w.rotation;
    }
}

void VehicleControl::SetGrip(WheelCollider& c) const {
    // Before any slip has built up the ratio would be infinite; keep the grip the wheel has.
    const float looseness = slip + slip2;
    if (!(looseness > 0.0f)) return;
    const float grip = carSetting.stiffness / looseness;
    c.forwardFriction = ForwardCurve(c.forwardFriction, grip);
    WheelFrictionCurve sideways = c.sidewaysFriction;
    sideways.stiffness = grip;
    sideways.extremumSlip = std::fabs(steer) + 0.2f;
    c.sidewaysFriction = sideways;
}

void VehicleControl::RunBoost(float dt) {
    ParticleSystem* flame1 = carParticles.shiftParticle1.get();
    ParticleSystem* flame2 = carParticles.shiftParticle2.get();
    AudioSource* nitro = carSounds.nitro.get();
    const bool active = shift && currentGear >= 2 && speed > 10.0f && shifmotor && std::fabs(steer) < 0.2f;
    if (active) {
        if (powerShift == 0.0f) shifmotor = false;
        powerShift = Mathf::MoveTowards(powerShift, 0.0f, 10.0f * dt);
        if (nitro) {
            nitro->SetVolume(Mathf::Lerp(nitro->volume(), 1.0f, 10.0f * dt));
            if (!nitro->isPlaying()) nitro->Play();
        }
        curTorque = powerShift > 0.0f ? carSetting.shiftPower : carSetting.carPower;
        const float rate = powerShift > 0.0f ? 50.0f : 0.0f;
        BlendEmission(flame1, rate, 10.0f * dt);
        BlendEmission(flame2, rate, 10.0f * dt);
    } else {
        if (powerShift > 20.0f) shifmotor = true;
        if (nitro) {
            nitro->SetVolume(Mathf::MoveTowards(nitro->volume(), 0.0f, 2.0f * dt));
            if (nitro->volume() == 0.0f) nitro->Stop();
        }
        powerShift = Mathf::MoveTowards(powerShift, 100.0f, 5.0f * dt);
        curTorque = carSetting.carPower;
        BlendEmission(flame1, 0.0f, 10.0f * dt);
        BlendEmission(flame2, 0.0f, 10.0f * dt);
    }
}

void VehicleControl::SpinWheelModel(WheelComponent& w, float dt) {
    const WheelCollider& c = *w.collider;
    w.rotation = Mathf::Repeat(w.rotation + dt * c.rpm() * 360.0f / 60.0f, 360.0f);
    if (w.rotation >= 360.0f) w.rotation = 0.0f;
    w.rotation2 += (c.steerAngle - w.rotation2) * 0.1f;
    if (GameObject* model = w.wheel.get()) {
        model->transform()->SetLocalRotation(Quaternion::Euler(Vector3(w.rotation, w.rotation2, 0.0f)));
    }
}

void VehicleControl::ShowGroundEffect(size_t i, const WheelHit& hit, bool rear, float dt) {
    if (!Particle[i]) return;
    ParticleSystem* particles = effectParticles_[i].get();
    AudioSource* sound = effectSounds_[i].get();
    const float sideSlip = std::fabs(hit.sidewaysSlip);
    const std::string surfaceTag = hit.collider ? hit.collider->gameObject()->tag : std::string();

    bool surfaceGrounded = false;
    for (const HitGround& surface : carSetting.hitGround) {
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
    if (surfaceGrounded && speed > 5.0f && !brake) {
        if (particles) particles->emission.enabled = true;
        play(0.5f);
    } else if (skidding && (accel < 0.0f || rear)) {
        play(10.0f);
        if (particles) particles->emission.enabled = true;
    } else if (!skidding) {
        if (particles) particles->emission.enabled = false;
        if (sound) sound->SetVolume(Mathf::Lerp(sound->volume(), 0.0f, 10.0f * dt));
    }
}

void VehicleControl::FollowGround(WheelComponent& w, size_t index, bool rear, float dt) {
    GameObject* model = w.wheel.get();
    if (!model) return;
    WheelCollider& c = *w.collider;
    Vector3 p = model->transform()->localPosition();
    WheelHit hit;
    if (!c.GetGroundHit(hit)) {
        if (Particle[index]) {
            if (ParticleSystem* particles = effectParticles_[index].get()) particles->emission.enabled = false;
        }
        p.y = w.startPos.y - carWheels.setting.Distance;
        if (Rigidbody* body = myRigidbody.get()) body->AddForce(Vector3(0.0f, -carSetting.airborneDownforce, 0.0f));
    } else {
        GameObject* effectTemplate = carParticles.brakeParticlePerfab.get();
        if (effectTemplate && !Particle[index]) {
            GameObject* effect =
                GameObject::Instantiate(effectTemplate, model->transform()->position(), Quaternion::identity());
            effect->name = "WheelParticle";
            effect->transform()->SetParent(transform());
            auto* sound = effect->AddComponent<AudioSource>();
            sound->maxDistance = 50.0f;
            sound->SetSpatialBlend(1.0f);
            sound->SetDopplerLevel(5.0f);
            sound->rolloffMode = AudioRolloffMode::Custom;
            Particle[index] = effect;
            effectParticles_[index] = effect->GetComponent<ParticleSystem>();
            effectSounds_[index] = sound;
        }
        ShowGroundEffect(index, hit, rear, dt);
        const float lift = Vector3::Dot(model->transform()->position() - hit.point, transform()->up()) /
                           transform()->lossyScale().x;
        p.y = Mathf::Clamp(p.y - (lift - c.radius), -10.0f, w.pos_y);
    }
    model->transform()->SetLocalPosition(p);
}

void VehicleControl::DriveAndSteer(WheelComponent& w, float efficiency) {
    WheelCollider& c = *w.collider;
    if (w.drive) {
        if (std::fabs(c.rpm()) > std::fabs(wantedRPM) || brake || accel == 0.0f || NeutralGear) {
            c.motorTorque = 0.0f;
        } else if (BelowSpeedLimit(currentGear, speed, carSetting.LimitForwardSpeed, carSetting.LimitBackwardSpeed)) {
            c.motorTorque = carSetting.gears[static_cast<size_t>(currentGear)] * curTorque * efficiency +
                            0.9f * c.motorTorque;
        } else {
            c.motorTorque = 0.0f;
            c.brakeTorque = 2000.0f;
        }
    }
    if (brake || slip2 > 2.0f) {
        c.steerAngle += (steer * w.maxSteer - c.steerAngle) * 0.02f;
    } else {
        c.steerAngle = steer * w.maxSteer / SteerDivisor(speed, carSetting.maxSteerAngle);
    }
}

void VehicleControl::UpdateEngineSounds() {
    const float revRange = carSetting.shiftUpRPM - carSetting.idleRPM;
    Pitch = Mathf::Clamp((motorRPM - carSetting.idleRPM) / revRange + 1.2f, 1.0f, 10.0f);
    shiftTime = Mathf::MoveTowards(shiftTime, 0.0f, 0.1f);

    AudioSource* idle = carSounds.IdleEngine.get();
    AudioSource* low = carSounds.LowEngine.get();
    AudioSource* high = carSounds.HighEngine.get();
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

void VehicleControl::FixedUpdate() {
    Rigidbody* body = myRigidbody.get();
    if (!body) return;
    const float dt = Time::deltaTime();

    speed = body->velocity().magnitude() * 2.7f;
    // A sudden loss of speed, such as a crash, loosens the tyres.
    if (speed < lastSpeed - 10.0f && slip < 10.0f) slip = lastSpeed / 15.0f;
    lastSpeed = speed;
    if (slip2 != 0.0f) slip2 = Mathf::MoveTowards(slip2, 0.0f, 0.1f);

    body->SetCenterOfMass(carSetting.shiftCentre);
    ReadDemands();
    if (!carWheels.wheels.frontWheelDrive && !carWheels.wheels.backWheelDrive) accel = 0.0f;

    if (GameObject* wheelModel = carSetting.carSteer.get()) {
        wheelModel->transform()->SetLocalEulerAngles(
            Vector3(steerCurAngle.x, steerCurAngle.y, steerCurAngle.z - 120.0f * steer));
    }
    if (carSetting.automaticGear) RunAutomaticGearbox();

    if (speed < 1.0f) Backward = true;
    if (currentGear != 0) Backward = false;
    // In reverse the demand is inverted so that the negative ratio drives the car backward.
    if (currentGear == 0 && Backward && !carSetting.gears.empty() && speed < -10.0f * carSetting.gears[0]) {
        accel = -accel;
    }

    UpdateLights();
    wantedRPM = accel * 5500.0f * 0.1f + wantedRPM * 0.9f;

    float rpmSum = 0.0f;
    int rpmSamples = 0;
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelComponent& w = wheels[i];
        const bool rear = w.rear;
        WheelCollider& c = *w.collider;
        if (w.drive) {
            if (NeutralGear || (brake && currentGear <= 1)) {
                rpmSum += carSetting.idleRPM * accel;
            } else {
                rpmSum += c.rpm();
            }
            ++rpmSamples;
        }
        BrakeAndSlip(w, rear);
        SetGrip(c);
        RunBoost(dt);
        SpinWheelModel(w, dt);
        FollowGround(w, i, rear, dt);
    }

    const size_t gear = static_cast<size_t>(Mathf::Clamp(currentGear, 0, static_cast<int>(carSetting.gears.size()) - 1));
    const float ratio = carSetting.gears.empty() ? 0.0f : carSetting.gears[gear];
    motorRPM = NextMotorRPM(motorRPM, AverageWheelRPM(rpmSum, rpmSamples), ratio);
    const float efficiency = EngineEfficiency(efficiencyTable, efficiencyTableStep, motorRPM);

    for (WheelComponent& w : wheels) DriveAndSteer(w, efficiency);
    UpdateEngineSounds();
}

void VehicleControl::SoftenOtherVehicle(const Collision& collision, float slipValue) {
    VehicleControl* other = VehicleOf(collision);
    if (other && other != this) other->slip2 = slipValue;
}

void VehicleControl::OnCollisionEnter(const Collision& collision) {
    VehicleControl* other = VehicleOf(collision);
    if (!other || other == this) return;
    other->slip2 = std::min(collision.relativeVelocity.magnitude(), 10.0f);
    if (Rigidbody* body = myRigidbody.get()) {
        const Vector3 spin = body->angularVelocity();
        body->SetAngularVelocity(Vector3(-0.5f * spin.x, 0.5f * spin.y, -0.5f * spin.z));
        const Vector3 v = body->velocity();
        body->SetVelocity(Vector3(v.x, 0.5f * v.y, v.z));
    }
}

void VehicleControl::OnCollisionStay(const Collision& collision) { SoftenOtherVehicle(collision, 5.0f); }

void VehicleControl::OnDrawGizmos() {
    if (Application::isPlaying() || !carSetting.showNormalGizmos) return;
    Gizmos::SetMatrix(transform()->localToWorldMatrix());
    Gizmos::SetColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
    Gizmos::DrawCube(Vector3(0.0f, 1.0f / 1.5f, 0.0f), Vector3(2.5f, 2.0f, 6.0f));
    Gizmos::DrawSphere(carSetting.shiftCentre / transform()->lossyScale().x, 0.2f);
}
