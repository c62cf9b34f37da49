#pragma once

#include "game/race/VehicleControlRecords.h"

/// What the driver asks of a vehicle. The on-screen controls (through the chase camera) and the
/// autopilot write `accelFwd`, `accelBack`, `steerAmount`, `brake` and `shift`; in the simple mode
/// the keyboard is read here instead. Every physics step turns them into `accel` and `steer`, the
/// two demands the rest of the controller works from.
struct DriverDemands {
    /// Steering, −1 … 1, eased toward what is asked.
    float steer = 0.0f;
    /// Throttle, −1 … 1; negative brakes or reverses.
    float accel = 0.0f;
    /// Hand brake held.
    bool brake = false;
    /// Boost asked for.
    bool shift = false;
    /// Throttle from the touch button.
    float accelFwd = 0.0f;
    /// Reverse from the touch button.
    float accelBack = 0.0f;
    /// Steering from the touch controls.
    float steerAmount = 0.0f;

    /// This step's demands: none while the vehicle takes none (`active` false); in the touch mode
    /// from the buttons, in the simple mode from the keyboard while an axle drives (`driven`). A
    /// vehicle with no driven axle is never given throttle.
    void Read(ControlMode mode, bool active, bool driven);
};
