/*
 * Computes the vehicle's engine, steering and slip figures from arguments alone, with no state
 * kept between calls, so the caller must store each result, such as the revolutions it passes back
 * in on the next step.
 */
#include "game/race/VehicleControlRules.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kRevLimit = 5500.0f;
constexpr float kRevLimiterDrop = 5200.0f;
}  // namespace

std::vector<float> DefaultEfficiencyTable() {
    return {0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 1.0f, 1.0f, 0.95f, 0.8f,
            0.7f, 0.6f, 0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f, 0.05f};
}

float NextMotorRPM(float motorRPM, float drivenWheelRPM, float gearRatio) {
    // The absolute value lets reverse's negative ratio raise the revolutions too: 2000 rpm with
    // wheels at 300 in ratio 9 gives 1900 + 135 = 2035.
    const float blended = motorRPM * 0.95f + std::fabs(drivenWheelRPM * gearRatio) * 0.05f;
    return blended > kRevLimit ? kRevLimiterDrop : blended;
}

float EngineEfficiency(const std::vector<float>& table, float bandWidth, float motorRPM) {
    if (table.empty()) return 1.0f;
    const int last = static_cast<int>(table.size()) - 1;
    // Non-finite or huge ratios (a zero band width) land on the last band rather than overflow.
    const float ratio = motorRPM / bandWidth;
    int band = 0;
    // The negated test is also true for NaN, as from 0 / 0, so the integer cast below never
    // receives one.
    if (!(ratio >= 0.0f)) {
        band = 0;
    } else if (ratio >= static_cast<float>(last)) {
        band = last;
    } else {
        band = static_cast<int>(ratio);
    }
    return table[static_cast<size_t>(band)];
}

float SteerDivisor(float speed, float maxSteerAngle) {
    const float k = speed / maxSteerAngle;
    // At speed 50 with a lock of 25 the divisor is 2.
    return k < 1.0f ? 1.0f : std::min(k, maxSteerAngle);
}

bool BelowSpeedLimit(int gear, float speed, float forwardLimit, float backwardLimit) {
    return (gear >= 1 && speed < forwardLimit) || (gear == 0 && speed < backwardLimit);
}

float CruisingSlipTarget(float speed, float steer) {
    if (speed <= 0.0f) return 0.01f;
    if (speed <= 100.0f) return 1.5f;
    return std::fabs(steer) + 1.0f;
}

// Returning the sum for a count of 0 avoids a division by zero.
float AverageWheelRPM(float sum, int count) { return count > 1 ? sum / static_cast<float>(count) : sum; }
