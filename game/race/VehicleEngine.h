#pragma once

#include <vector>

/// The engine: the revolutions the throttle asks for and those it turns at, taken each step from
/// the driven wheels through the gear in use, and how well it pulls there.
struct VehicleEngine {
    float motorRPM = 0.0f;
    /// Smoothed revolution demand; the brakes drop it to 0.
    float wantedRPM = 0.0f;

    /// Eases the wanted revolutions a tenth of the way toward the throttle's.
    void Demand(float accel);
    /// A driven wheel's revolutions as the engine feels them: the idle revolutions through the
    /// throttle while out of gear (`declutched`), the wheel's own otherwise.
    static float WheelSample(bool declutched, float idleRPM, float accel, float wheelRPM);
    /// Turns the engine one step on the driven wheels' samples (their sum and count) through
    /// `gearRatio`, with the rev limiter; its efficiency at the new revolutions from `table`, bands
    /// of `bandWidth` rpm.
    float Turn(float sampleSum, int samples, float gearRatio, const std::vector<float>& table, float bandWidth);
};
