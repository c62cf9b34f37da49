#pragma once

namespace platform {

template <class T>
struct RecordBinder;

/// Tyre friction against slip speed (m/s): two cubic Hermite pieces, rising from 0 to the
/// extremum and easing from there to the asymptote, flat beyond it and odd in the slip.
/// The value is a friction coefficient; the wheel multiplies it by its load.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    /// Multiplies the whole curve; 0 turns friction off.
    float stiffness = 1.0f;

    float Evaluate(float slip) const;
    /// d(value)/d(slip) at `slip` (stiffness included).
    float Slope(float slip) const;

    static void Bind(RecordBinder<WheelFrictionCurve>& b);
};

}  // namespace platform
