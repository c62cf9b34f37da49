#pragma once

#include "game/race/VehicleControlRecords.h"

/// The engine's sound: the idle, low and high engine sources blended and pitched by the
/// revolutions, the gear-change sound, and the hold after a change during which the note does not
/// rise.
struct EngineAudio {
    float Pitch = 0.0f;
    /// Pitch of the previous step.
    float PitchDelay = 0.0f;
    /// Gear-change hold, counts down.
    float shiftTime = 0.0f;

    /// A gear change: its sound plays and the rising note is held back for `hold`.
    void GearChanged(const CarSounds& sounds, float hold);
    /// One physics step of the engine sources.
    void Update(float motorRPM, float accel, const CarSetting& setting, const CarSounds& sounds);
};
