/*
 * Decides where props stand beside a road. SpreadScenery runs up to four passes (scatter, fences,
 * lamps, distant shapes), each walking the centre line at its own step and proposing positions.
 * Proposals go through one check, which measures the distance to the whole road with
 * RoadFootprint's grid and drops those too close. The passes share one generator and one result
 * list, so their order affects the outcome; fences and lamps draw no random numbers, so switching
 * them on or off leaves the distant shapes unchanged.
 */
#include "game/world/ScenerySpread.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/math/Random.h"

using namespace platform;

namespace {

constexpr float kCell = 20.0f;
// Radians to degrees, the reverse of the constant of the same name in SceneryProps.cpp.
constexpr float kDegrees = 180.0f / 3.14159265f;

// x fills the upper 32 bits and z the lower. Without the unsigned cast a negative z would extend
// its sign into x's half.
long long CellKey(int x, int z) { return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(z); }

// Rounding down matters below zero: -5 belongs to cell -1, where truncation would put it in cell 0
// together with +5.
int CellOf(float v) { return static_cast<int>(std::floor(v / kCell)); }

float SegmentDistance(Vector3 p, Vector3 a, Vector3 b) {
    const float abx = b.x - a.x, abz = b.z - a.z;
    // This is the squared length, which is what the projection divides by. A segment of no length
    // takes t = 0 and measures to its single point.
    const float length = abx * abx + abz * abz;
    float t = length > 0.0f ? ((p.x - a.x) * abx + (p.z - a.z) * abz) / length : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float dx = p.x - (a.x + abx * t), dz = p.z - (a.z + abz * t);
    return std::sqrt(dx * dx + dz * dz);
}

// Weighted choice: with weights 5, 3 and 2 a roll of 6 leaves 1 after the first and goes below
// zero at the second, which is picked. The list must not be empty, and the last entry catches a
// remainder left by rounding.
PropKind Pick(const std::vector<SceneryTheme::Choice>& choices, Random& random) {
    float total = 0.0f;
    for (const auto& c : choices) total += c.weight;
    float roll = random.Range(0.0f, total);
    for (const auto& c : choices) {
        if ((roll -= c.weight) <= 0.0f) return c.kind;
    }
    return choices.back().kind;
}

/// Walks the centre line at even steps of road length, handing each step's point, its unit
/// direction along the road in the ground plane and the length so far.
template <class Visit>
void WalkRoad(const std::vector<Vector3>& line, float step, Visit visit) {
    float along = 0.0f, next = 0.0f;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector3 a = line[i], b = line[i + 1];
        const Vector3 flat{b.x - a.x, 0, b.z - a.z};
        const float length = flat.magnitude();
        // Nearly coincident points have no usable direction, and dividing by their length would
        // blow up.
        if (length < 1e-4f) continue;
        const Vector3 direction = flat * (1.0f / length);
        // `next` carries over between segments: with a step of 6 and segments of 4 m, the second
        // visit falls halfway along the second segment. The step must be positive or this loop
        // never ends.
        while (next <= along + length) {
            const float t = (next - along) / length;
            visit(a + (b - a) * t, direction, next);
            next += step;
        }
        along += length;
    }
}

// Keeps a reference to the footprint, which must outlive it; take() moves the result out and so
// comes last.
class Spreader {
public:
    Spreader(const RoadFootprint& road, const SpreadSettings& settings)
        : road_(road), settings_(settings), random_(settings.seed) {}

    /// Keeps the prop when its ground circle stays off the road.
    bool Try(PropKind kind, Vector3 base, float yaw, float scale, float along) {
        const float keepOut = settings_.roadHalfWidth + settings_.clearance + PropRadius(kind) * scale;
        // The distance is to the whole road, so on a bend a prop placed beside one part is still
        // dropped if it lands on another. It is not retried.
        if (road_.DistanceFrom(base) < keepOut) return false;
        placed_.push_back({kind, {base.x, settings_.groundY, base.z}, yaw, scale, along});
        return true;
    }

    void Scatter(const SceneryTheme& theme) {
        // The floor of 0.05 turns a density of 0 into 20 times the spacing instead of a division
        // by zero.
        const float spacing = theme.spacing / std::max(settings_.density, 0.05f);
        WalkRoad(road_.centreLine(), spacing, [&](Vector3 point, Vector3 direction, float along) {
            for (float side : {-1.0f, 1.0f}) {
                const PropKind kind = Pick(theme.scatter, random_);
                const float scale = random_.Range(0.8f, 1.25f);
                // Squared, so the props crowd towards the road and thin out away from it.
                const float spread = random_.value();
                const float out = settings_.roadHalfWidth + settings_.clearance + PropRadius(kind) * scale +
                                  theme.band * spread * spread;
                // The shift along the road is at most 0.4 of the spacing, so successive steps keep
                // their order on a straight road.
                const Vector3 base = point + Across(direction) * (side * out) + direction * random_.Range(-0.4f, 0.4f) * spacing;
                Try(kind, base, random_.Range(0.0f, 360.0f), scale, along);
            }
        });
    }

    void Fences() {
        // Runs of about 30 m with gaps between, on alternating sides, just beyond the clearance.
        const float offset = settings_.roadHalfWidth + settings_.clearance + PropRadius(PropKind::Fence) + 0.5f;
        // The step equals a bay's length at scale 1, so neighbouring bays share a post position.
        WalkRoad(road_.centreLine(), 3.0f, [&](Vector3 point, Vector3 direction, float along) {
            const int run = static_cast<int>(along / 60.0f);
            if (std::fmod(along, 60.0f) > 30.0f) return;
            const float side = run % 2 == 0 ? 1.0f : -1.0f;
            Try(PropKind::Fence, point + Across(direction) * (side * offset), Yaw(direction), 1.0f, along);
        });
    }

    void Lamps(float spacing) {
        const float offset = settings_.roadHalfWidth + settings_.clearance + PropRadius(PropKind::Lamp);
        int count = 0;
        WalkRoad(road_.centreLine(), spacing, [&](Vector3 point, Vector3 direction, float along) {
            // Rejected lamps count too, so the sides keep alternating by position along the road.
            const float side = (count++ % 2 == 0) ? 1.0f : -1.0f;
            // The arm reaches over the road.
            Try(PropKind::Lamp, point + Across(direction) * (side * offset), Yaw(Across(direction) * -side), 1.0f, along);
        });
    }

    void Distant(const SceneryTheme& theme) {
        WalkRoad(road_.centreLine(), 70.0f, [&](Vector3 point, Vector3 direction, float along) {
            for (float side : {-1.0f, 1.0f}) {
                const PropKind kind = Pick(theme.distant, random_);
                const float scale = random_.Range(0.8f, 1.3f);
                const float out = random_.Range(110.0f, 200.0f);
                Try(kind, point + Across(direction) * (side * out), random_.Range(0.0f, 360.0f), scale, along);
            }
        });
    }

    std::vector<SceneryPlacement> take() { return std::move(placed_); }

private:
    // A quarter turn in the ground plane: a road heading +z gives +x.
    static Vector3 Across(Vector3 direction) { return {direction.z, 0, -direction.x}; }
    static float Yaw(Vector3 direction) { return std::atan2(direction.x, direction.z) * kDegrees; }

    const RoadFootprint& road_;
    SpreadSettings settings_;
    Random random_;
    std::vector<SceneryPlacement> placed_;
};

}  // namespace

RoadFootprint::RoadFootprint(std::vector<Vector3> centreLine) : line_(std::move(centreLine)) {
    for (size_t i = 0; i + 1 < line_.size(); ++i) {
        const Vector3 a = line_[i], b = line_[i + 1];
        // Each segment is entered in every cell its bounding box touches, so it may be listed
        // where it does not pass but is never missed.
        for (int x = CellOf(std::min(a.x, b.x)); x <= CellOf(std::max(a.x, b.x)); ++x) {
            for (int z = CellOf(std::min(a.z, b.z)); z <= CellOf(std::max(a.z, b.z)); ++z) {
                cells_[CellKey(x, z)].push_back(static_cast<int>(i));
            }
        }
    }
}

float RoadFootprint::DistanceFrom(Vector3 point) const {
    if (line_.size() == 1) return SegmentDistance(point, line_[0], line_[0]);
    // Rings of cells outwards until the nearest hit is closer than the ring just searched.
    const int cx = CellOf(point.x), cz = CellOf(point.z);
    float best = std::numeric_limits<float>::infinity();
    for (int ring = 0; ring < 64; ++ring) {
        for (int x = cx - ring; x <= cx + ring; ++x) {
            for (int z = cz - ring; z <= cz + ring; ++z) {
                // Only the square's outline is new; its inside was covered by earlier rings.
                if (std::max(std::abs(x - cx), std::abs(z - cz)) != ring) continue;
                const auto it = cells_.find(CellKey(x, z));
                if (it == cells_.end()) continue;
                for (int i : it->second) best = std::min(best, SegmentDistance(point, line_[i], line_[i + 1]));
            }
        }
        // Unsearched cells are at least this far away. A hit at 5 m in ring 0 is therefore not
        // final until ring 1 has been searched.
        if (best <= ring * kCell) return best;
    }
    // Nothing was found within at least 1260 m, so all segments are measured. An empty line leaves
    // the distance infinite.
    if (std::isinf(best)) {
        for (size_t i = 0; i + 1 < line_.size(); ++i) best = std::min(best, SegmentDistance(point, line_[i], line_[i + 1]));
    }
    return best;
}

std::vector<SceneryPlacement> SpreadScenery(const RoadFootprint& road, const SceneryTheme& theme, const SpreadSettings& settings) {
    Spreader spreader(road, settings);
    spreader.Scatter(theme);
    if (theme.fences) spreader.Fences();
    if (theme.lampSpacing > 0.0f) spreader.Lamps(theme.lampSpacing);
    if (!theme.distant.empty()) spreader.Distant(theme);
    return spreader.take();
}
