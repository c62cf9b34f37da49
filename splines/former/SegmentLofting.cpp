/*
 * Bends one piece of mesh along the spline. LoftSegment measures how far each vertex lies along
 * the loft direction, from 0 to 1, and FrameCache supplies the matching CurveFrame, computed by
 * FrameAt on a miss. FrameAt turns that fraction into a place on the whole spline, finds the node
 * pair there and derives position and rotations. The former's _flipNext carries state from one
 * segment to the next, so segments have to be lofted in ascending order.
 */
#include "splines/former/SegmentLofting.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "splines/former/SplineFormer.h"
#include "splines/mesh/NullReferenceError.h"
#include "splines/path/CurvatoVector3Extensions.h"

using namespace platform;

namespace {

/// The two nodes whose curve holds the point GetNodeT found.
struct NodePair {
    const SplineNode* a;
    const SplineNode* b;
    int first;
};

// GetNodeT reports the last node for the very end of the spline, which has no node after it in the
// list. In a chain of 4, index 3 becomes the pair (3, 0) on a loop and (2, 3) on an open chain,
// where t = 1 then means the last node.
NodePair PairAt(const SplineFormer& former, int index) {
    const int n = static_cast<int>(former.Nodes.size());
    int a = std::clamp(index, 0, n - 1);
    int b = a + 1;
    if (a >= n - 1) {
        if (former.Loop) {
            b = 0;
        } else {
            a = n - 2;
            b = n - 1;
        }
    }
    const SplineNode* nodeA = former.Nodes.at(static_cast<size_t>(a)).get();
    const SplineNode* nodeB = former.Nodes.at(static_cast<size_t>(b)).get();
    if (!nodeA || !nodeB) throw NullReferenceError("spline node is missing");
    return {nodeA, nodeB, a};
}

// What a frame does to the former's _flipNext; None leaves it as it was.
enum class FlipEffect { None, Set, Clear };

/// Everything a vertex's place along the curve decides: the curve point and the rotations that
/// carry the cross-section there. Vertices at the same place along the piece share one.
struct CurveFrame {
    // Fractions asked for run from 0 to 1, so -1 marks a slot that has not been filled and cannot
    // match.
    float localT = -1.0f;
    platform::Vector3 nodePosition;
    platform::Vector3 curveOffset;
    platform::Quaternion frame;
    platform::Quaternion rollAround;
    platform::Quaternion full;
    FlipEffect flip = FlipEffect::None;
};

/// What stays fixed over one segment.
struct SegmentContext {
    const SplineFormer& former;
    Vector3 dir;
    int index;
    float step;
    float segmentStart;
    float flipAngle;
};

CurveFrame FrameAt(const SegmentContext& segment, float localT) {
    const SplineFormer& former = segment.former;
    const Vector3 dir = segment.dir;
    CurveFrame result;
    result.localT = localT;
    // With step 0.25 and a segment start of 0.5, a vertex halfway along the piece sits at 0.625 of
    // the spline.
    const float fullT = segment.step * localT + segment.segmentStart;
    int nodeIndex = 0;
    const float t = former.GetNodeT(fullT, nodeIndex);

    const NodePair pair = PairAt(former, nodeIndex);
    const Vector3 pA = pair.a->LocalPosition();
    const Vector3 pB = pair.b->LocalPosition();
    const Vector3 chord = pB - pA;

    Vector3 up = Vector3::up();
    float extraRoll = 0.0f;
    // On a steep pair the chord comes close to the vertical, where it makes a poor partner for an
    // up vector that is vertical too, so a sideways one is used. The rise is a height difference
    // in local units, not a slope. The roll that goes with it is 90 degrees when the loft
    // direction is the x axis and 0 when it is z. Pairs between the two limits keep the flip left
    // by the last steep one.
    if (pair.first >= 1 && segment.index >= 1 && former.RollerCoasterFix) {
        const float rise = chord.y;
        const float sideways = std::abs(Vector3::Dot(dir, Vector3::left()));
        if (rise > 0.5f) {
            up = Vector3::left();
            extraRoll = -90.0f * sideways;
            result.flip = FlipEffect::Set;
        } else {
            extraRoll = segment.flipAngle;
            if (rise < -0.5f) {
                up = Vector3::right();
                extraRoll = 90.0f * sideways;
                result.flip = FlipEffect::Clear;
            }
        }
    }

    Vector3 direction = Vector3::Normalize(chord);
    // Inner pairs (and every pair of a loop) blend between the guides' directions.
    const int nodeCount = static_cast<int>(former.Nodes.size());
    // In an open chain of 4 nodes only the pair (1, 2) blends; the first and last pairs keep the
    // chord's direction. Quadratic smoothing holds the first guide's direction longer: t = 0.5
    // blends by 0.25.
    if (former.Loop || (pair.first >= 1 && pair.first + 2 < nodeCount)) {
        const float blend = former.QuadraticSmooth ? t * t : t;
        direction = Vector3::Slerp(Vector3::Normalize(pair.a->RightP() - pA), Vector3::Normalize(pair.b->RightP() - pB),
                                   blend);
    }

    // Rolls of 0 and 90 degrees on the two nodes give 45 at t = 0.5.
    const float nodeRoll =
        pair.a->AdditionalLoftAngle + Mathf::Clamp01(t) * (pair.b->AdditionalLoftAngle - pair.a->AdditionalLoftAngle);
    const float roll = extraRoll + (former.LoftAngle + nodeRoll);

    result.nodePosition = pA;
    // Read from right to left: the inverse takes the loft direction to the forward axis, then the
    // other rotation takes forward to the curve's direction. Both use the same up, so a curve
    // running along the loft direction leaves the piece unturned.
    result.frame = Quaternion::LookRotation(direction, up) * Quaternion::Inverse(Quaternion::LookRotation(dir, up));
    result.rollAround = Quaternion::AngleAxis(roll, direction);
    result.full = result.rollAround * result.frame;
    // The control points are relative to the first node, so nodePosition has to be added back to
    // get the vertex.
    result.curveOffset =
        CurvatoVector3Extensions::Bezier(Vector3::zero(), pair.a->RightP() - pA, pair.b->LeftP() - pA, chord, t);
    return result;
}

/// The last few frames of a segment; pieces have few distinct places along the loft direction.
class FrameCache {
public:
    // The key is localT alone, so a cache must serve a single segment. When full, the oldest slot
    // is overwritten, which means a returned reference holds its frame only until later misses
    // reuse that slot.
    const CurveFrame& Get(const SegmentContext& segment, float localT) {
        for (const CurveFrame& frame : frames_) {
            if (frame.localT == localT) return frame;
        }
        CurveFrame& slot = frames_[next_];
        next_ = (next_ + 1) % frames_.size();
        slot = FrameAt(segment, localT);
        return slot;
    }

private:
    std::array<CurveFrame, 4> frames_{};
    size_t next_ = 0;
};

}  // namespace

LoftedSegment LoftSegment(SplineFormer& former, const LoftingGroup& group, const ManagedMesh& piece, int index,
                          float step) {
    const Vector3 dir = former.LoftDirection;
    // With dir (0, 0, 1), a centre at z = 1 and a z extent of 2, the piece runs from -1 to 3 and
    // segLength is 4; a vertex at z = 0 then gets localT 0.25.
    const Vector3 proj = Vector3::Project(piece.bounds.center, dir);
    const Vector3 halfAlong = Vector3::Scale(piece.bounds.extents, dir);
    const Vector3 minP = proj - halfAlong;
    const Vector3 maxP = proj + halfAlong;
    const float segLength = (maxP - minP).magnitude();

    const auto count = static_cast<size_t>(std::max(piece.vertexCount, 0));
    LoftedSegment out{std::vector<Vector3>(count), std::vector<Vector3>(count), std::vector<Vector4>(count)};
    if (count == 0) return out;

    // Taken once per segment: a steep rise found on this segment flips the next one.
    const float flipAngle = former.RollerCoasterFix && former._flipNext ? 180.0f : 0.0f;
    const SegmentContext segment{former, dir, index, step, step * static_cast<float>(index) + group.StartPosition,
                                 flipAngle};
    const std::vector<Vector3>& vertices = Required(piece.vertices, "vertices");
    FrameCache frames;

    for (size_t j = 0; j < count; ++j) {
        const Vector3 rel = vertices.at(j) - minP;
        const Vector3 along = Vector3::Project(rel, dir);
        // A piece that is flat along the direction would divide by zero, so all of it sits at the
        // segment's start. The cap at 1 stops rounding from reaching into the next segment.
        const float localT = segLength == 0.0f ? 0.0f : std::min(along.magnitude() / segLength, 1.0f);
        const CurveFrame& frame = frames.Get(segment, localT);
        // Cached frames apply their effect again, so the last vertex on a steep pair decides what
        // the next segment sees; flipAngle for this one is already fixed.
        if (frame.flip != FlipEffect::None) former._flipNext = frame.flip == FlipEffect::Set;

        // The part along dir only chose the curve point; the rest is the cross-section.
        const Vector3 offset = Vector3::Scale(rel - along, former.SegmentScale);
        out.vertices[j] = (frame.nodePosition + frame.rollAround * (frame.frame * offset)) + frame.curveOffset;
        if (group.ProcessOriginNormals) out.normals[j] = frame.full * Required(piece.normals, "normals").at(j);
        if (group.ProcessOriginTangents) {
            const Vector4 tangent = Required(piece.tangents, "tangents").at(j);
            const Vector3 turned = frame.full * Vector3{tangent.x, tangent.y, tangent.z};
            out.tangents[j] = {turned.x, turned.y, turned.z, 0.0f};
        }
    }
    return out;
}
