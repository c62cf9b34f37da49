#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace levelgen {

/// What the car drives on over a stretch: the full road, the narrow road, or nothing (a gap to
/// jump).
enum class Surface { Road, Narrow, Gap };

/// One piece of a course, laid along +x. Over its length the centre line's sideways offset (z)
/// and height (y) run as cubic curves from where the previous stretch ended to the values given
/// here, each leaving with the slope given here, so the road is smooth wherever stretches meet.
struct Stretch {
    float length = 50.0f;
    float side = 0.0f;        // z at the end
    float sideSlope = 0.0f;   // dz/dx at the end
    float height = 0.0f;      // y at the end
    float heightSlope = 0.0f; // dy/dx at the end
    Surface surface = Surface::Road;
};

/// A run of one surface along the course, from x `from` to x `to`.
struct SurfaceRun {
    float from = 0.0f;
    float to = 0.0f;
    Surface surface = Surface::Road;
};

/// A road's centre line as a function of x: the course never doubles back, so every x has one
/// point. Roll (banking) follows the sideways curvature: `bankPerCurvature` degrees per 1/m.
class Course {
public:
    Course(float startX, std::vector<Stretch> stretches, float bankPerCurvature = 0.0f, float maxBank = 0.0f);

    float StartX() const { return startX_; }
    float EndX() const;
    float Length() const { return EndX() - startX_; }
    const std::vector<Stretch>& Stretches() const { return stretches_; }

    platform::Vector3 CentreAt(float x) const;
    float SideSlopeAt(float x) const;
    float HeightSlopeAt(float x) const;
    /// d²z/dx²: positive where the road bends towards +z.
    float SideCurvatureAt(float x) const;
    /// Roll of the road surface at x in degrees; positive lowers the +z edge.
    float BankAt(float x) const;
    Surface SurfaceAt(float x) const;
    /// Unit vector across the road, pointing to +z, level.
    platform::Vector3 AcrossAt(float x) const;
    /// The point `lateral` metres across the road from the centre (towards +z when positive),
    /// on the banked surface.
    platform::Vector3 SurfacePoint(float x, float lateral) const;

    /// Runs of equal surface in course order, covering the whole course.
    std::vector<SurfaceRun> Runs() const;
    /// Where the spline's nodes go: at most `spacing` apart, and on every stretch boundary.
    std::vector<float> NodeXs(float spacing) const;

private:
    struct Piece {
        float x0, x1;
        float z0, zs0, z1, zs1;
        float y0, ys0, y1, ys1;
        Surface surface;
    };
    const Piece& PieceAt(float x) const;

    float startX_;
    std::vector<Stretch> stretches_;
    std::vector<Piece> pieces_;
    float bankPerCurvature_;
    float maxBank_;
};

}  // namespace levelgen
