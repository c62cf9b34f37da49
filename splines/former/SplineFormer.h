#pragma once

#include <optional>
#include <vector>

#include "platform/loading/SceneLoadCheck.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "splines/former/ExportOptionsContainer.h"
#include "splines/former/OptionalField.h"
#include "splines/former/SplineNode.h"
#include "splines/former/VisualOptionsContainer.h"
#include "splines/mesh/LoftingGroup.h"
#include "splines/path/SampledSpline.h"
#include "splines/path/WaypointsModule.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// How the outer guides at the two ends of an open spline are formed.
enum class EndTangentsModes : int { Clamp = 0, Balanced = 1 };

/// One spline: the ordered chain of nodes under this object, the settings of the meshes lofted
/// along it, the editor display options and the waypoints along it.
class SplineFormer : public platform::Behaviour, public SampledSpline, public platform::ISceneLoadCheck {
    CURVED_COMPONENT(SplineFormer, platform::Behaviour)

public:
    /// Scale of automatically formed tangent guides.
    float Coefficient = 0.25f;
    /// Roll of the lofted segments around the spline, in degrees.
    float LoftAngle = 0.0f;
    /// Axis of the segment mesh laid along the spline.
    platform::Vector3 LoftDirection{0.0f, 0.0f, 1.0f};
    platform::Vector3 SegmentScale{1.0f, 1.0f, 1.0f};
    std::optional<std::vector<LoftingGroupPtr>> LoftingGroups;
    /// Closed spline: the last node stays on the first node's position.
    bool Loop = false;
    std::vector<platform::Ref<SplineNode>> Nodes;
    /// Segments of the lofted meshes and samples of the editor path drawing.
    int SegmentsNumber = 0;
    bool QuadraticSmooth = true;
    bool RollerCoasterFix = false;
    EndTangentsModes EndTangentsMode = EndTangentsModes::Clamp;
    std::optional<ExportOptionsContainer> ExportOptions;
    std::optional<VisualOptionsContainer> VisualOptions;
    std::optional<::WaypointsModule> WaypointsModule;

    SplineNode* StartNode() const { return _startNode.get(); }
    SplineNode* EndNode() const { return _endNode.get(); }
    float SplineLength() const { return _splineLength; }

    // Node chain.
    /// Asks for a node to be appended at the next frame.
    void AddNewNode();
    /// A new node under this object at its position, directly before `after` (appended when
    /// null). Throws std::out_of_range, creating nothing, when `after` is not in the chain.
    SplineNode* AddNodeImmediately(SplineNode* after);
    void RemoveNodeImmediately(SplineNode* node);
    /// Moves `node` to the end of `toFormer`'s chain; its scene object stays where it is.
    void Remap(SplineNode* node, SplineFormer* toFormer);
    /// StartNode and EndNode from the chain's ends (kept when the chain is empty).
    void RefreshNodesValues();
    void InvalidateMesh();
    /// Every node's guides and distances in chain order, then the length.
    void RecalculateValues();
    /// Total control-polygon length; 0, leaving the stored length, with fewer than two nodes.
    float RecalculateSplineLength();
    /// Maps a fraction of the whole length to the parameter within one segment and its index.
    float GetNodeT(float fullT, int& index) const;
    /// `segmentsNumber` world positions evenly spaced in control-polygon length.
    std::vector<platform::Vector3> GetSplinePoints(int segmentsNumber) const override;
    bool IsClosed() const override { return Loop; }

    // Lofted meshes.
    /// The first lofting group, created (with the list) when missing.
    LoftingGroup& FirstGroup();
    /// Rebuilds every valid group in list order; a failing group ends the pass.
    void RebuildAllGroups();
    /// Lofts, welds and combines one group into its result mesh. Throws std::invalid_argument
    /// for an invalid group.
    void RebuildMesh(LoftingGroup& group);

    // Life cycle.
    /// Creates the missing sub-records.
    void Initialize();
    /// Repairs settings and chain.
    void Fix();
    /// Drops the lofted meshes' data.
    void Clear();
    /// Runs a rebuild when one is due.
    void TryToRebuildMesh();
    /// Nodes, then meshes, then waypoints.
    void FullMeshRebuild();
    void DrawSegmentsPath();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDrawGizmos() override;
    bool RunsInEditMode() const override { return true; }
    /// A lofting group's piece without triangles lofts nothing a car can stand on: refused at load.
    std::string CheckLoadedScene(const platform::Scene& scene, const std::string& file) override;

    static void Bind(platform::TypeBinder<SplineFormer>& b);

    bool _needAddNode = false;
    bool _needRebuildMesh = true;
    /// State of the flip handling during a mesh rebuild.
    bool _flipNext = false;

private:
    float _splineLength = 0.0f;
    platform::Ref<SplineNode> _endNode;
    platform::Ref<SplineNode> _startNode;
};
