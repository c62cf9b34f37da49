/*
 * Carries the engine's revolutions from step to step, leaving the limiter and efficiency bands to
 * the shared rules.
 */
#include "game/race/VehicleEngine.h"

#include "game/race/VehicleControlRules.h"

// At full throttle from rest the demand goes 0, 550, 1045, approaching 5500.
void VehicleEngine::Demand(float accel) { wantedRPM = accel * 5500.0f * 0.1f + wantedRPM * 0.9f; }

float VehicleEngine::WheelSample(bool declutched, float idleRPM, float accel, float wheelRPM) {
    return declutched ? idleRPM * accel : wheelRPM;
}

float VehicleEngine::Turn(float sampleSum, int samples, float gearRatio, const std::vector<float>& table,
                          float bandWidth) {
    motorRPM = NextMotorRPM(motorRPM, AverageWheelRPM(sampleSum, samples), gearRatio);
    return EngineEfficiency(table, bandWidth, motorRPM);
}
