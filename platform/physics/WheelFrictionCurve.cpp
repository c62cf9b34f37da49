/*
 * Computes a tyre friction coefficient and its derivative from slip speed. Both functions pick the
 * same piece of the curve from the slip's magnitude, so a change to one polynomial must be
 * mirrored in the other.
 */
#include "platform/physics/WheelFrictionCurve.h"

#include <cmath>

#include "platform/scene/FieldCodec.h"

namespace platform {

float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::fabs(slip);
    float value;
    if (s < extremumSlip) {
        // The strict comparison keeps a zero extremumSlip out of this division. With the defaults,
        // slip 0.2 gives a = 0.5 and a value of 0.625.
        const float a = s / extremumSlip;
        value = extremumValue * (a + a * a - a * a * a);
    } else if (s < asymptoteSlip) {
        const float b = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        // Slip 0.6 with the defaults gives b = 0.5, so the value is 1 - 0.5 * 0.5 = 0.75.
        value = extremumValue + (asymptoteValue - extremumValue) * (3.0f * b * b - 2.0f * b * b * b);
    } else {
        value = asymptoteValue;
    }
    return std::copysign(value * stiffness, slip);
}

float WheelFrictionCurve::Slope(float slip) const {
    const float s = std::fabs(slip);
    float slope;
    if (s < extremumSlip) {
        const float a = s / extremumSlip;
        // Falls to zero at a = 1, where the next piece also starts flat.
        slope = extremumValue * (1.0f + 2.0f * a - 3.0f * a * a) / extremumSlip;
    } else if (s < asymptoteSlip) {
        const float span = asymptoteSlip - extremumSlip;
        const float b = (s - extremumSlip) / span;
        slope = (asymptoteValue - extremumValue) * (6.0f * b - 6.0f * b * b) / span;
    } else {
        slope = 0.0f;
    }
    return slope * stiffness;
}

void WheelFrictionCurve::Bind(RecordBinder<WheelFrictionCurve>& b) {
    b.Field("extremumSlip", &WheelFrictionCurve::extremumSlip, 0, 1000)
        .Field("extremumValue", &WheelFrictionCurve::extremumValue, 0, 100)
        .Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip, 0, 1000)
        .Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue, 0, 100)
        .Field("stiffness", &WheelFrictionCurve::stiffness, 0, 100);
}

}  // namespace platform
