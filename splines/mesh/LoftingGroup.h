#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/MeshCollider.h"
#include "platform/geometry/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Object.h"
#include "splines/mesh/ManagedMesh.h"

/// One mesh lofted along an interval of a spline: the repeated piece, optional first and last
/// pieces, seam handling, and where the result goes (display slot, collision shape or both).
class LoftingGroup {
public:
    platform::Ref<platform::MeshCollider> MeshCollider;
    platform::Ref<platform::MeshFilter> MeshFilter;
    bool ProcessOriginNormals = true;
    bool ProcessOriginTangents = true;
    bool RecalculateNormals = false;
    /// Run-time only: receives the combined segments.
    platform::MeshPtr ResultMesh;
    platform::MeshPtr SegmentMesh;
    platform::MeshPtr StartPiece;
    platform::MeshPtr EndPiece;
    bool SmoothNormals = false;
    bool Weld = true;
    float WeldingDistance = 0.01f;
    float StartPosition = 0.0f;
    float EndPosition = 1.0f;
    int ActiveSegmentsNumber = 0;
    /// Run-time only: array copy of SegmentMesh.
    ManagedMeshPtr mSegmentMesh;
    ManagedMeshPtr mStartPiece;
    ManagedMeshPtr mEndPiece;
    /// Run-time only: one lofted segment per active segment, reused between rebuilds.
    std::optional<std::vector<ManagedMeshPtr>> ResultSegments;

    /// EndPosition - StartPosition, unclamped.
    float IntervalLength() const { return EndPosition - StartPosition; }
    /// Needs a segment mesh and a target; clamps the interval into [0, 1] as it checks it.
    bool IsValid();
    /// Clamps the interval into [0, 1]; true when it is not empty.
    bool CheckInterval();
    /// Fresh managed copies of the pieces, the segment count capped to 16-bit indices, and
    /// ResultSegments sized to it (keeping the segment objects that still fit).
    void Fix();

    static void Bind(platform::RecordBinder<LoftingGroup>& b);
};

using LoftingGroupPtr = std::shared_ptr<LoftingGroup>;

namespace platform {

/// A list entry of lofting groups: null in scene data is an absent entry.
template <>
struct FieldCodec<LoftingGroupPtr> {
    static void Read(const nlohmann::json& data, LoftingGroupPtr& value, ReadContext& context) {
        if (data.is_null()) {
            value = nullptr;
            return;
        }
        value = std::make_shared<LoftingGroup>();
        FieldCodec<LoftingGroup>::Read(data, *value, context);
    }
    static void Remap(LoftingGroupPtr& value, const Remapper& remapper) {
        if (value) FieldCodec<LoftingGroup>::Remap(*value, remapper);
    }
};

}  // namespace platform
