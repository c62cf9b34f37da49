#pragma once

#include <vector>

/// The controller's pure arithmetic: engine revolutions, efficiency, steering and speed limits.

/// The engine's efficiency by revolution band, lowest band first: best from 1750 to 2250 rpm.
std::vector<float> DefaultEfficiencyTable();

/// Engine revolutions after one physics step: 95% of the old value plus 5% of the driven wheels'
/// revolutions through the gear ratio. Past the cut at 5500 the limiter drops them to 5200.
float NextMotorRPM(float motorRPM, float drivenWheelRPM, float gearRatio);

/// Efficiency of the engine at `motorRPM`: the table band of width `bandWidth` it falls in,
/// clamped to the table's ends. An empty table gives full efficiency.
float EngineEfficiency(const std::vector<float>& table, float bandWidth, float motorRPM);

/// Divides the full steering lock: 1 up to a speed of `maxSteerAngle`, then speed / `maxSteerAngle`,
/// capped at `maxSteerAngle` (so at most 1/25 of the lock with the default 25).
float SteerDivisor(float speed, float maxSteerAngle);

/// True when the engine may still drive: forward gears below `forwardLimit`, reverse (gear 0)
/// below `backwardLimit`.
bool BelowSpeedLimit(int gear, float speed, float forwardLimit, float backwardLimit);

/// The tyre slip factor the controller relaxes toward while driving normally.
float CruisingSlipTarget(float speed, float steer);

/// Averages the driven wheels' revolution samples; a single sample (or none) is used as it is.
float AverageWheelRPM(float sum, int count);
