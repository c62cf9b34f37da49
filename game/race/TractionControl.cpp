/*
 * Adjusts each wheel's motor torque in place every physics step, according to ground contact and
 * tyre slip. It relies on the torque being set afresh beforehand; otherwise repeated cuts would
 * compound, 400 to 200 to 100.
 */
#include "game/race/TractionControl.h"

#include "game/race/VehicleControl.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void TractionControl::Bind(TypeBinder<TractionControl>& b) {
    b.Field("slipLimit", &TractionControl::slipLimit, 0, 100).Field("cut", &TractionControl::cut, 0, 1);
}

float TractionControl::KeptDrive(float motorTorque, float forwardSlip, bool grounded, float slipLimit, float cut) {
    if (!grounded) return 0.0f;
    // Slip the way the wheel is driven: forward under forward drive, backward in reverse.
    const float spin = motorTorque >= 0.0f ? forwardSlip : -forwardSlip;
    // With the defaults, torque -400 at slip -1.5 gives a spin of 1.5 and keeps -200; a spin of
    // exactly 1 keeps everything.
    return spin > slipLimit ? motorTorque * cut : motorTorque;
}

void TractionControl::FixedUpdate() {
    VehicleControl* vehicle = vehicle_.Get(*this);
    if (!vehicle) return;
    for (WheelComponent& wheel : vehicle->wheels) {
        WheelCollider* collider = wheel.collider.get();
        if (!collider) continue;
        WheelHit hit;
        const bool grounded = collider->GetGroundHit(hit);
        collider->motorTorque = KeptDrive(collider->motorTorque, hit.forwardSlip, grounded, slipLimit, cut);
    }
}
