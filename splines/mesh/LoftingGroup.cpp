/*
 * Prepares a lofting group for a rebuild. The interval checks clamp the positions in place, while
 * Fix takes array copies of the engine meshes and sizes the list of result segments from them. Fix
 * does not run IsValid itself and throws when the segment mesh is absent, so the validity check
 * belongs before it.
 */
#include "splines/mesh/LoftingGroup.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/geometry/MeshAsset.h"
#include "splines/mesh/NullReferenceError.h"

using namespace platform;

namespace {
// Segments of the plain piece must stay addressable by 16-bit indices.
constexpr int kMaxResultVertices = 65535;

// A missing piece stays null instead of becoming a cleared mesh, so Required can still tell that
// it is absent.
ManagedMeshPtr CopyOf(const MeshPtr& mesh) { return mesh ? std::make_shared<ManagedMesh>(mesh.get()) : nullptr; }
}  // namespace

bool LoftingGroup::IsValid() {
    // A group without a mesh or target returns here, before its interval is clamped.
    if (!SegmentMesh || (!MeshCollider && !MeshFilter)) return false;
    return CheckInterval();
}

bool LoftingGroup::CheckInterval() {
    StartPosition = Mathf::Clamp01(StartPosition);
    EndPosition = Mathf::Clamp01(EndPosition);
    // Compared after clamping, so 1.2 to 1.5 becomes 1 to 1 and counts as empty.
    return StartPosition < EndPosition;
}

void LoftingGroup::Fix() {
    mSegmentMesh = CopyOf(SegmentMesh);
    mStartPiece = CopyOf(StartPiece);
    mEndPiece = CopyOf(EndPiece);

    const int pieceVertices = Required(mSegmentMesh, "mSegmentMesh").vertexCount;
    // A piece of 1000 vertices allows 65 segments, so a request for 100 is cut to 65; the zero
    // test avoids a division by zero.
    const int limit = pieceVertices == 0 ? 0 : kMaxResultVertices / pieceVertices;
    ActiveSegmentsNumber = ActiveSegmentsNumber < 1 ? 1 : std::min(ActiveSegmentsNumber, limit);

    if (ResultSegments && static_cast<int>(ResultSegments->size()) == ActiveSegmentsNumber) return;

    std::vector<ManagedMeshPtr> old = ResultSegments ? std::move(*ResultSegments) : std::vector<ManagedMeshPtr>();
    std::vector<ManagedMeshPtr> resized(static_cast<size_t>(ActiveSegmentsNumber));
    for (size_t i = 0; i < resized.size(); ++i) {
        resized[i] = i < old.size() ? old[i] : std::make_shared<ManagedMesh>();
    }
    // Going from 5 segments to 3 keeps the first three objects and empties the other two, even for
    // holders outside this list.
    for (size_t i = resized.size(); i < old.size(); ++i) old[i]->Clear();
    ResultSegments = std::move(resized);
}

// The managed copies and ResultSegments are not bound, because Fix derives them from the bound
// fields.
void LoftingGroup::Bind(RecordBinder<LoftingGroup>& b) {
    b.Field("MeshCollider", &LoftingGroup::MeshCollider)
        .Field("MeshFilter", &LoftingGroup::MeshFilter)
        .Field("ProcessOriginNormals", &LoftingGroup::ProcessOriginNormals)
        .Field("ProcessOriginTangents", &LoftingGroup::ProcessOriginTangents)
        .Field("RecalculateNormals", &LoftingGroup::RecalculateNormals)
        .Field("SegmentMesh", &LoftingGroup::SegmentMesh)
        .Field("StartPiece", &LoftingGroup::StartPiece)
        .Field("EndPiece", &LoftingGroup::EndPiece)
        .Field("SmoothNormals", &LoftingGroup::SmoothNormals)
        .Field("Weld", &LoftingGroup::Weld)
        .Field("WeldingDistance", &LoftingGroup::WeldingDistance, 0, 10)
        .Field("StartPosition", &LoftingGroup::StartPosition, 0, 1)
        .Field("EndPosition", &LoftingGroup::EndPosition, 0, 1)
        .Field("ActiveSegmentsNumber", &LoftingGroup::ActiveSegmentsNumber, 0, 65535);
}
