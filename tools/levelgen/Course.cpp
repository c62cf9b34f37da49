/*
 * Turns a list of stretches into a road that can be queried at any x. The constructor chains the
 * stretches into pieces, each holding the position and slope at both of its ends. A query finds
 * its piece, turns x into a fraction of it and evaluates a cubic there for side, height, slope or
 * curvature. Bank, the across vector and surface points are built on those queries.
 */
#include "tools/levelgen/Course.h"

#include <algorithm>
#include <cmath>

using platform::Vector3;

namespace levelgen {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

struct Hermite {
    float value, slope, curvature;
};

/// The cubic from (p0, slope m0) to (p1, slope m1) over `length`, at fraction u.
Hermite Cubic(float p0, float m0, float p1, float m1, float length, float u) {
    // At u = 0 the weights leave just p0 and at u = 1 just p1; the slopes are multiplied by length
    // because u runs from 0 to 1 while they are per metre.
    const float u2 = u * u, u3 = u2 * u;
    const float value = (2 * u3 - 3 * u2 + 1) * p0 + (u3 - 2 * u2 + u) * length * m0 + (-2 * u3 + 3 * u2) * p1 +
                        (u3 - u2) * length * m1;
    const float du = (6 * u2 - 6 * u) * p0 + (3 * u2 - 4 * u + 1) * length * m0 + (-6 * u2 + 6 * u) * p1 +
                     (3 * u2 - 2 * u) * length * m1;
    // Derivatives by u become derivatives by x through one division by length for the slope and
    // two for the curvature.
    const float ddu = (12 * u - 6) * p0 + (6 * u - 4) * length * m0 + (-12 * u + 6) * p1 + (6 * u - 2) * length * m1;
    return {value, du / length, ddu / (length * length)};
}

}  // namespace

Course::Course(float startX, std::vector<Stretch> stretches, float bankPerCurvature, float maxBank)
    : startX_(startX), stretches_(std::move(stretches)), bankPerCurvature_(bankPerCurvature), maxBank_(maxBank) {
    // The first stretch starts at side 0 and height 0, level and heading straight along +x.
    float x = startX_, z = 0.0f, zs = 0.0f, y = 0.0f, ys = 0.0f;
    for (const Stretch& s : stretches_) {
        pieces_.push_back({x, x + s.length, z, zs, s.side, s.sideSlope, y, ys, s.height, s.heightSlope, s.surface});
        x += s.length;
        z = s.side;
        zs = s.sideSlope;
        y = s.height;
        ys = s.heightSlope;
    }
}

float Course::EndX() const { return pieces_.empty() ? startX_ : pieces_.back().x1; }

// Needs at least one stretch. A boundary x belongs to the piece that starts there, x before the
// start gets the first piece, and x from the end on gets the last.
const Course::Piece& Course::PieceAt(float x) const {
    for (const Piece& p : pieces_) {
        if (x < p.x1) return p;
    }
    return pieces_.back();
}

namespace {
float Fraction(float x, float x0, float x1) { return std::clamp((x - x0) / (x1 - x0), 0.0f, 1.0f); }
}  // namespace

Vector3 Course::CentreAt(float x) const {
    const Piece& p = PieceAt(x);
    const float u = Fraction(x, p.x0, p.x1), length = p.x1 - p.x0;
    return {x, Cubic(p.y0, p.ys0, p.y1, p.ys1, length, u).value, Cubic(p.z0, p.zs0, p.z1, p.zs1, length, u).value};
}

float Course::SideSlopeAt(float x) const {
    const Piece& p = PieceAt(x);
    return Cubic(p.z0, p.zs0, p.z1, p.zs1, p.x1 - p.x0, Fraction(x, p.x0, p.x1)).slope;
}

float Course::HeightSlopeAt(float x) const {
    const Piece& p = PieceAt(x);
    return Cubic(p.y0, p.ys0, p.y1, p.ys1, p.x1 - p.x0, Fraction(x, p.x0, p.x1)).slope;
}

float Course::SideCurvatureAt(float x) const {
    const Piece& p = PieceAt(x);
    return Cubic(p.z0, p.zs0, p.z1, p.zs1, p.x1 - p.x0, Fraction(x, p.x0, p.x1)).curvature;
}

float Course::BankAt(float x) const {
    if (bankPerCurvature_ == 0.0f) return 0.0f;
    // Averaged over 24 m, so the roll eases in and out where bends meet straights.
    float sum = 0.0f;
    constexpr int kSamples = 9;
    for (int i = 0; i < kSamples; ++i) {
        // Nine samples 3 m apart run from x - 12 to x + 12; near the course's ends they pile up on
        // the end point.
        const float at = std::clamp(x - 12.0f + 3.0f * static_cast<float>(i), startX_, EndX());
        const float slope = SideSlopeAt(at);
        // Dividing by (1 + slope²)^1.5 turns the second derivative into true curvature. With 550
        // degrees per 1/m, a curvature of 0.01 gives 5.5 degrees.
        sum += SideCurvatureAt(at) / std::pow(1.0f + slope * slope, 1.5f);
    }
    return std::clamp(bankPerCurvature_ * sum / kSamples, -maxBank_, maxBank_);
}

Surface Course::SurfaceAt(float x) const { return PieceAt(x).surface; }

Vector3 Course::AcrossAt(float x) const {
    const float slope = SideSlopeAt(x);
    const float n = std::sqrt(1.0f + slope * slope);
    return {-slope / n, 0.0f, 1.0f / n};
}

Vector3 Course::SurfacePoint(float x, float lateral) const {
    const float bank = BankAt(x) / kDegreesPerRadian;
    const Vector3 across = AcrossAt(x);
    const Vector3 centre = CentreAt(x);
    return {centre.x + across.x * lateral * std::cos(bank), centre.y - lateral * std::sin(bank),
            centre.z + across.z * lateral * std::cos(bank)};
}

std::vector<SurfaceRun> Course::Runs() const {
    std::vector<SurfaceRun> runs;
    for (const Piece& p : pieces_) {
        if (!runs.empty() && runs.back().surface == p.surface) {
            runs.back().to = p.x1;
        } else {
            runs.push_back({p.x0, p.x1, p.surface});
        }
    }
    return runs;
}

std::vector<float> Course::NodeXs(float spacing) const {
    std::vector<float> xs{startX_};
    for (const Piece& p : pieces_) {
        // The small subtraction stops float noise from adding a step: 5.0000005 still gives 5. A
        // 50 m piece at spacing 8 gets 7 steps of about 7.14 m.
        const int steps = std::max(1, static_cast<int>(std::ceil((p.x1 - p.x0) / spacing - 1e-3f)));
        for (int i = 1; i <= steps; ++i) xs.push_back(p.x0 + (p.x1 - p.x0) * static_cast<float>(i) / steps);
    }
    return xs;
}

}  // namespace levelgen
