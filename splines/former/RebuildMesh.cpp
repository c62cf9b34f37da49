/*
 * Rebuilds a lofting group's result mesh from its segment pieces. RebuildMesh lofts one piece per
 * active segment into ResultSegments, closes the seams between neighbours, combines everything
 * into ResultMesh and hands that to the filter and collider. Seams have to be closed before
 * combining, since they are worked on as pairs of separate segments.
 */
#include <stdexcept>

#include "splines/former/SegmentLofting.h"
#include "splines/former/SplineFormer.h"
#include "splines/mesh/CombineSegments.h"
#include "splines/mesh/NullReferenceError.h"
#include "splines/mesh/WeldAndSmooth.h"

using namespace platform;

namespace {

const ManagedMesh& PieceFor(const LoftingGroup& group, int index) {
    ManagedMeshPtr piece = group.mSegmentMesh;
    if (index == 0 && group.mStartPiece) piece = group.mStartPiece;
    // With a single segment the end piece wins over the start piece.
    if (index == group.ActiveSegmentsNumber - 1 && group.mEndPiece) piece = group.mEndPiece;
    return Required(piece, "mSegmentMesh");
}

void CloseSeams(const LoftingGroup& group, bool loop, std::vector<ManagedMeshPtr>& segments) {
    const bool seams = group.SmoothNormals || group.Weld;
    for (size_t k = 0; k < segments.size(); ++k) {
        ManagedMesh& segment = Required(segments[k], "segment");
        if (group.RecalculateNormals) segment.RecalculateNormals();
        if (k >= 1 && seams) WeldAndSmooth(group, Required(segments[k - 1], "segment"), segment);
        if (k == 0 && loop && seams) WeldAndSmooth(group, Required(segments.back(), "segment"), segment);
    }
}

}  // namespace

// Null and invalid groups are skipped here, so the exception in RebuildMesh is met only by those
// who call it directly.
void SplineFormer::RebuildAllGroups() {
    for (const LoftingGroupPtr& group : Required(LoftingGroups, "LoftingGroups")) {
        if (group && group->IsValid()) RebuildMesh(*group);
    }
}

void SplineFormer::RebuildMesh(LoftingGroup& group) {
    if (!group.IsValid()) throw std::invalid_argument("SegmentMesh and MeshFilter can't be null");
    // The normalized direction is written back to the field because LoftSegment reads it from
    // there and scales the piece's extents by it.
    LoftDirection = Vector3::Normalize(LoftDirection);

    const MeshPtr result = group.ResultMesh;
    // An interval of 0.5 over 5 active segments gives a step of 0.1.
    const float step = group.IntervalLength() / static_cast<float>(group.ActiveSegmentsNumber);
    std::vector<ManagedMeshPtr>& segments = Required(group.ResultSegments, "ResultSegments");
    for (int i = 0; i < group.ActiveSegmentsNumber; ++i) {
        ManagedMesh& segment = Required(segments.at(static_cast<size_t>(i)), "segment");
        segment.Clear();
        const ManagedMesh& piece = PieceFor(group, i);
        LoftedSegment lofted = LoftSegment(*this, group, piece, i, step);
        segment.vertices = std::make_shared<std::vector<Vector3>>(std::move(lofted.vertices));
        // Lofting keeps the number and order of vertices, so the piece's triangles and uv fit the
        // new vertices unchanged.
        segment.triangles = piece.triangles;
        segment.uv = piece.uv;
        segment.normals = std::make_shared<std::vector<Vector3>>(std::move(lofted.normals));
        segment.tangents = std::make_shared<std::vector<Vector4>>(std::move(lofted.tangents));
    }
    CloseSeams(group, Loop, segments);

    CombineSegments(result.get(), segments);
    result->dontSave = true;
    group.ResultMesh = result;

    // Setting null first makes this a change of mesh even when the filter already holds this same
    // object; the collider below is handled likewise.
    if (group.MeshFilter) {
        group.MeshFilter->SetMesh(nullptr);
        group.MeshFilter->SetMesh(result);
    }
    if (group.MeshCollider) {
        group.MeshCollider->sharedMesh = nullptr;
        group.MeshCollider->sharedMesh = result;
    }
}
