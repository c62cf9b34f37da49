#pragma once

#include "game/race/VehicleControlRecords.h"

/// The boost: armed while it has energy, burning it while held (more torque, the nitro sound and
/// the exhaust flames), disarmed once it runs dry until it has recovered past a fifth.
struct VehicleBoost {
    /// Armed.
    bool shifmotor = false;
    /// Engine torque in use: `carPower`, or `shiftPower` while burning.
    float curTorque = 100.0f;
    /// Energy, 0 … 100.
    float powerShift = 100.0f;

    /// One step of burning (when `asked` and armed) or recovering. The controller runs it once for
    /// each wheel in every physics step.
    void Run(bool asked, float dt, const CarSetting& setting, const CarSounds& sounds, const CarParticles& particles);
};
