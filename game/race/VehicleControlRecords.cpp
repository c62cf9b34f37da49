#include "game/race/VehicleControlRecords.h"

#include "platform/audio/AudioClipAsset.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/GameObject.h"

using namespace platform;

void ConnectWheel::Bind(RecordBinder<ConnectWheel>& b) {
    b.Field("frontWheelDrive", &ConnectWheel::frontWheelDrive)
        .Field("frontRight", &ConnectWheel::frontRight)
        .Field("frontLeft", &ConnectWheel::frontLeft)
        .Field("backWheelDrive", &ConnectWheel::backWheelDrive)
        .Field("backRight", &ConnectWheel::backRight)
        .Field("backLeft", &ConnectWheel::backLeft);
}

void WheelSetting::Bind(RecordBinder<WheelSetting>& b) {
    b.Field("Radius", &WheelSetting::Radius).Field("Weight", &WheelSetting::Weight).Field("Distance", &WheelSetting::Distance);
}

void CarWheels::Bind(RecordBinder<CarWheels>& b) {
    b.Field("wheels", &CarWheels::wheels).Field("setting", &CarWheels::setting);
}

void CarLights::Bind(RecordBinder<CarLights>& b) {
    b.Field("brakeLights", &CarLights::brakeLights).Field("reverseLights", &CarLights::reverseLights);
}

void CarSounds::Bind(RecordBinder<CarSounds>& b) {
    b.Field("IdleEngine", &CarSounds::IdleEngine)
        .Field("LowEngine", &CarSounds::LowEngine)
        .Field("HighEngine", &CarSounds::HighEngine)
        .Field("nitro", &CarSounds::nitro)
        .Field("switchGear", &CarSounds::switchGear);
}

void CarParticles::Bind(RecordBinder<CarParticles>& b) {
    b.Field("brakeParticlePerfab", &CarParticles::brakeParticlePerfab)
        .Field("shiftParticle1", &CarParticles::shiftParticle1)
        .Field("shiftParticle2", &CarParticles::shiftParticle2)
        .Field("wheelParticle", &CarParticles::wheelParticle);
}

void HitGround::Bind(RecordBinder<HitGround>& b) {
    b.Field("tag", &HitGround::tag)
        .Field("grounded", &HitGround::grounded)
        .Field("brakeSound", &HitGround::brakeSound)
        .Field("groundSound", &HitGround::groundSound)
        .Field("brakeColor", &HitGround::brakeColor);
}

void CarSetting::Bind(RecordBinder<CarSetting>& b) {
    b.Field("showNormalGizmos", &CarSetting::showNormalGizmos)
        .Field("carSteer", &CarSetting::carSteer)
        .Field("hitGround", &CarSetting::hitGround)
        .Field("cameraSwitchView", &CarSetting::cameraSwitchView)
        .Field("springs", &CarSetting::springs)
        .Field("dampers", &CarSetting::dampers)
        .Field("carPower", &CarSetting::carPower)
        .Field("shiftPower", &CarSetting::shiftPower)
        .Field("brakePower", &CarSetting::brakePower)
        .Field("coastingBrake", &CarSetting::coastingBrake)
        .Field("airborneDownforce", &CarSetting::airborneDownforce)
        .Field("shiftCentre", &CarSetting::shiftCentre)
        .Field("maxSteerAngle", &CarSetting::maxSteerAngle)
        .Field("shiftDownRPM", &CarSetting::shiftDownRPM)
        .Field("shiftUpRPM", &CarSetting::shiftUpRPM)
        .Field("idleRPM", &CarSetting::idleRPM)
        .Field("stiffness", &CarSetting::stiffness)
        .Field("automaticGear", &CarSetting::automaticGear)
        .Field("gears", &CarSetting::gears)
        .Field("LimitBackwardSpeed", &CarSetting::LimitBackwardSpeed)
        .Field("LimitForwardSpeed", &CarSetting::LimitForwardSpeed);
}
