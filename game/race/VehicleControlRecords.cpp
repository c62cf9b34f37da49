/*
 * Registers the members of the vehicle's setting records with a RecordBinder, pairing a string
 * name with a pointer to the member. The Bind functions are static and hold no state: each one
 * just chains Field calls on the binder it receives. Records nest, so CarWheels hands over two
 * members whose types have a Bind of their own, and CarSetting hands over a list of HitGround.
 * Float settings also pass a lower and an upper bound, and the defaults in the header lie inside
 * them.
 */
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
    // The bound name is a string separate from the member pointer, so renaming a member in C++
    // leaves the name unchanged until the string is edited too.
    b.Field("frontWheelDrive", &ConnectWheel::frontWheelDrive)
        .Field("frontRight", &ConnectWheel::frontRight)
        .Field("frontLeft", &ConnectWheel::frontLeft)
        .Field("backWheelDrive", &ConnectWheel::backWheelDrive)
        .Field("backRight", &ConnectWheel::backRight)
        .Field("backLeft", &ConnectWheel::backLeft);
}

void WheelSetting::Bind(RecordBinder<WheelSetting>& b) {
    // The lower bounds of Radius and Weight lie above zero, so 0 is outside their range, while a
    // Distance of 0, meaning no suspension travel, is inside it.
    b.Field("Radius", &WheelSetting::Radius, 0.05, 5).Field("Weight", &WheelSetting::Weight, 0.001, 1000000.0).Field("Distance", &WheelSetting::Distance, 0, 5);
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
    // The grip bounds match its meaning as a share: 1 keeps the full grip and 0 none. The tag is
    // compared for exact equality when a wheel's ground effect picks its surface.
    b.Field("tag", &HitGround::tag)
        .Field("grounded", &HitGround::grounded)
        .Field("brakeSound", &HitGround::brakeSound)
        .Field("groundSound", &HitGround::groundSound)
        .Field("brakeColor", &HitGround::brakeColor)
        .Field("grip", &HitGround::grip, 0, 1);
}

void CarSetting::Bind(RecordBinder<CarSetting>& b) {
    // The bounds for gears reach below zero because the reverse ratio at index 0 is negative, -10
    // by default; a lower bound of 0 would shut it out. The steering angle stops at 89, short of a
    // wheel turned square to the car.
    b.Field("showNormalGizmos", &CarSetting::showNormalGizmos)
        .Field("carSteer", &CarSetting::carSteer)
        .Field("hitGround", &CarSetting::hitGround)
        .Field("cameraSwitchView", &CarSetting::cameraSwitchView)
        .Field("springs", &CarSetting::springs, 0, 10000000.0)
        .Field("dampers", &CarSetting::dampers, 0, 1000000.0)
        .Field("carPower", &CarSetting::carPower, 0, 100000.0)
        .Field("shiftPower", &CarSetting::shiftPower, 0, 100000.0)
        .Field("brakePower", &CarSetting::brakePower, 0, 1000000.0)
        .Field("coastingBrake", &CarSetting::coastingBrake, 0, 1000000.0)
        .Field("airborneDownforce", &CarSetting::airborneDownforce, 0, 1000000.0)
        .Field("shiftCentre", &CarSetting::shiftCentre)
        .Field("maxSteerAngle", &CarSetting::maxSteerAngle, 0, 89)
        .Field("shiftDownRPM", &CarSetting::shiftDownRPM, 0, 100000.0)
        .Field("shiftUpRPM", &CarSetting::shiftUpRPM, 0, 100000.0)
        .Field("idleRPM", &CarSetting::idleRPM, 0, 100000.0)
        .Field("stiffness", &CarSetting::stiffness, 0, 1000000.0)
        .Field("automaticGear", &CarSetting::automaticGear)
        .Field("gears", &CarSetting::gears, -100, 100)
        .Field("LimitBackwardSpeed", &CarSetting::LimitBackwardSpeed, 0, 1000)
        .Field("LimitForwardSpeed", &CarSetting::LimitForwardSpeed, 0, 1000);
}
