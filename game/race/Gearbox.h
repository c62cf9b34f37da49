#pragma once

#include <vector>

/// The gearbox: the gear in use, neutral, the lock-out after a change, and whether the vehicle is
/// rolling backward in reverse. Gear 0 is reverse; the manual gearbox passes through neutral
/// between reverse and first, the automatic one does not.
struct Gearbox {
    /// Index into the gear table.
    int currentGear = 0;
    bool NeutralGear = true;
    /// Time since the scene loaded before which no change is accepted.
    float shiftDelay = 0.0f;
    /// Rolling backward in gear 0.
    bool Backward = false;

    enum class Change { none, up, down };

    /// The automatic gearbox starts in gear 0 out of neutral, the manual one in neutral.
    void Start(bool automatic);
    /// One gear up at time `now`; false when refused (locked out, or already in the top gear).
    bool ShiftUp(float now, bool automatic, int gearCount);
    /// One gear down at time `now`; false when refused (locked out, or already in reverse).
    bool ShiftDown(float now, bool automatic);
    /// The change the automatic gearbox makes this step: out of reverse or first only near
    /// standstill, otherwise up past `shiftUpRPM` under throttle and down below `shiftDownRPM`.
    Change AutomaticChange(float accel, float speed, float motorRPM, bool brake, float shiftUpRPM,
                           float shiftDownRPM) const;
    /// Follows whether the vehicle rolls backward; true when the throttle is to be inverted this
    /// step, so that reverse's negative ratio (`gears[0]`) drives the vehicle backward.
    bool InvertsThrottle(float speed, const std::vector<float>& gears);
};
