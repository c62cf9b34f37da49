#include "game/race/Gearbox.h"

void Gearbox::Start(bool automatic) {
    if (automatic) NeutralGear = false;
}

bool Gearbox::ShiftUp(float now, bool automatic, int gearCount) {
    if (now < shiftDelay || currentGear >= gearCount - 1) return false;
    if (!automatic && currentGear == 0) {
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
    return true;
}

bool Gearbox::ShiftDown(float now, bool automatic) {
    if (now < shiftDelay || (currentGear == 0 && !NeutralGear)) return false;
    if (automatic) {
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
    shiftDelay = now + 0.1f;
    return true;
}

Gearbox::Change Gearbox::AutomaticChange(float accel, float speed, float motorRPM, bool brake, float shiftUpRPM,
                                         float shiftDownRPM) const {
    const int g = currentGear;
    if (g == 0 && accel > 0.0f) return speed < 5.0f ? Change::up : Change::none;
    if (g == 1 && accel < 0.0f) return speed < 5.0f ? Change::down : Change::none;
    if (motorRPM > shiftUpRPM && accel > 0.0f && speed > 10.0f && !brake) return Change::up;
    if (motorRPM < shiftDownRPM && g >= 2) return Change::down;
    return Change::none;
}

bool Gearbox::InvertsThrottle(float speed, const std::vector<float>& gears) {
    if (speed < 1.0f) Backward = true;
    if (currentGear != 0) Backward = false;
    return currentGear == 0 && Backward && !gears.empty() && speed < -10.0f * gears[0];
}
