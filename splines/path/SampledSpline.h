#pragma once

#include <vector>

#include "platform/math/Vector3.h"

/// A spline that can be sampled at even spacing: what a waypoint path is built from, without the
/// path knowing which component owns the spline.
class SampledSpline {
public:
    /// True when the spline ends where it starts.
    virtual bool IsClosed() const = 0;
    /// `segmentsNumber` world positions evenly spaced in control-polygon length.
    virtual std::vector<platform::Vector3> GetSplinePoints(int segmentsNumber) const = 0;

protected:
    ~SampledSpline() = default;
};
