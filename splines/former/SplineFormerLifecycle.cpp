// The former's own upkeep: sub-records, repair of the chain and of its lofting groups, and the
// once-per-frame rebuild of nodes, meshes and waypoints.

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Gizmos.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "splines/former/SplineFormer.h"
#include "splines/mesh/NullReferenceError.h"

using namespace platform;

// Each sub-record is created only when absent, so existing settings survive the repeated calls
// from Awake and OnEnable. The default list holds one default-built lofting group rather than
// being empty.
void SplineFormer::Initialize() {
    if (!LoftingGroups) LoftingGroups.emplace(1, std::make_shared<LoftingGroup>());
    if (!ExportOptions) ExportOptions.emplace();
    if (!VisualOptions) VisualOptions.emplace();
    if (!WaypointsModule) WaypointsModule.emplace();
}

namespace {

// A new node at the former's position moved by `offset`, refreshed so it knows its place.
void AddNodeMovedBy(SplineFormer& former, Vector3 offset) {
    // Passing null appends, so the node added here becomes the last of the chain. The offset is
    // applied in world space. RefreshNode has to come after the move, because it stores the node's
    // local position.
    SplineNode* node = former.AddNodeImmediately(nullptr);
    node->transform()->SetPosition(node->transform()->position() + offset);
    node->RefreshNode();
    former._needRebuildMesh = true;
}

// The mesh a group's result goes into: the collider's, else the filter's, else a new one.
MeshPtr FindOrCreateResultMesh(const LoftingGroup& group) {
    MeshPtr mesh;
    if (group.MeshCollider && group.MeshCollider->sharedMesh) {
        mesh = group.MeshCollider->sharedMesh;
    } else if (group.MeshFilter && group.MeshFilter->sharedMesh) {
        mesh = group.MeshFilter->sharedMesh;
    } else {
        mesh = std::make_shared<Mesh>();
    }
    mesh->dynamic = true;
    return mesh;
}

}  // namespace

// TryToRebuildMesh runs this before each rebuild. Unusable nodes go first, then the chain is
// topped up to 2 nodes, or 4 for a loop, and the groups come last. An empty looped chain gets
// nodes at offsets 0, (0, 0, 5), (-5, 0, 0) and (5, 0, 0) from the former, and the last is then
// moved onto the first to close the loop.
void SplineFormer::Fix() {
    RefreshNodesValues();
    if (LoftDirection.sqrMagnitude() < 0.1f) LoftDirection = Vector3::forward();
    for (int axis = 0; axis < 3; ++axis) {
        // The negated comparison also catches NaN, which a plain "less than" test would let
        // through. Zero and negative scales become 0.001 as well.
        if (!(SegmentScale[axis] > 0.001f)) SegmentScale[axis] = 0.001f;
    }
    if (!LoftingGroups) LoftingGroups.emplace(1, std::make_shared<LoftingGroup>());

    size_t removed = 0;
    for (auto it = Nodes.begin(); it != Nodes.end();) {
        SplineNode* node = it->get();
        // A node that names another former is only dropped from this list; its scene object is not
        // destroyed here.
        if (!node || !node->transform() || node->SplineFormer.get() != this) {
            it = Nodes.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    if (removed > 0) {
        Log("Removed: " + std::to_string(removed) + " nodes");
        _needRebuildMesh = true;
        // Keep the end references on live nodes when an end was among the removed.
        RefreshNodesValues();
    }

    if (Nodes.empty()) {
        AddNodeImmediately(nullptr);
        _needRebuildMesh = true;
    }
    if (Nodes.size() <= 1) AddNodeMovedBy(*this, {0.0f, 0.0f, 5.0f});
    if (Loop && Nodes.size() <= 2) AddNodeMovedBy(*this, {-5.0f, 0.0f, 0.0f});
    if (Loop && Nodes.size() <= 3) AddNodeMovedBy(*this, {5.0f, 0.0f, 0.0f});
    if (Loop) EndNode()->transform()->SetPosition(StartNode()->transform()->position());

    for (const LoftingGroupPtr& group : *LoftingGroups) {
        if (!group || !group->IsValid()) continue;
        // Looked up only while missing, so later rebuilds keep writing into the same mesh until
        // Clear resets it.
        if (!group->ResultMesh) group->ResultMesh = FindOrCreateResultMesh(*group);
        // Each group gets its share of the segments, so segment lengths match across groups.
        const int share = static_cast<int>(group->IntervalLength() * static_cast<float>(SegmentsNumber));
        // With 100 segments and an interval length of 0.25 the share is 25. Fractions are cut off,
        // so 10 segments give 2. A SegmentsNumber below 1 still gives the group 1.
        group->ActiveSegmentsNumber = SegmentsNumber < 1 ? 1 : std::min(SegmentsNumber, share);
        group->Fix();
    }
}

void SplineFormer::Clear() {
    for (const LoftingGroupPtr& group : Required(LoftingGroups, "LoftingGroups")) {
        if (!group) continue;
        group->ResultMesh = nullptr;
        if (group->MeshFilter) {
            // The mesh is emptied before it is detached, while the filter still leads to it; the
            // collider below follows the same order.
            if (group->MeshFilter->sharedMesh) group->MeshFilter->sharedMesh->Clear();
            group->MeshFilter->SetMesh(nullptr);
        }
        if (group->MeshCollider) {
            if (group->MeshCollider->sharedMesh) group->MeshCollider->sharedMesh->Clear();
            group->MeshCollider->sharedMesh = nullptr;
        }
    }
    _needRebuildMesh = true;
}

void SplineFormer::TryToRebuildMesh() {
    if (!_needRebuildMesh) return;
    // Cleared before the work, not after it: Fix raises the flag again when it removes or adds
    // nodes, and that request has to survive until the next Update.
    _needRebuildMesh = false;
    // A failing rebuild ends its pass and is reported; the flag stays cleared until the next change.
    try {
        Fix();
        FullMeshRebuild();
    } catch (const std::exception& error) {
        LogError(std::string("Spline rebuild of '") + gameObject()->name + "' failed: " + error.what());
    }
}

// The node values come first because the meshes and waypoints follow the curve they describe. An
// exception from the mesh step also skips the waypoints.
void SplineFormer::FullMeshRebuild() {
    RecalculateValues();
    RebuildAllGroups();
    if (WaypointsModule) WaypointsModule->RecalculateWaypoints(*this);
}

void SplineFormer::DrawSegmentsPath() {
    const std::vector<Vector3> points = GetSplinePoints(SegmentsNumber);
    Gizmos::SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Starting at 1 pairs each point with the one before it: 20 points give 19 lines, and none or
    // one point draws nothing.
    for (size_t i = 1; i < points.size(); ++i) Gizmos::DrawLine(points[i - 1], points[i]);
}

// Initialize must precede Clear, which needs the group list, and Clear must precede Fix, which
// then gives each valid group a new result mesh. Outside play mode the formers found in the scene
// are all rebuilt, so one that shares a mesh emptied by Clear fills it again.
void SplineFormer::Awake() {
    Initialize();
    _needRebuildMesh = true;
    Clear();
    Fix();
    if (Engine::Current().isPlaying()) {
        TryToRebuildMesh();
        return;
    }
    for (SplineFormer* former : gameObject()->scene()->FindObjectsOfType<SplineFormer>()) {
        former->_needRebuildMesh = true;
        former->TryToRebuildMesh();
    }
}

void SplineFormer::OnEnable() {
    Initialize();
    _needRebuildMesh = true;
}

// The pending node is added before the rebuild, so a rebuild due in this frame already includes
// it. The request is a single flag, so several requests between two updates add one node.
void SplineFormer::Update() {
    if (_needAddNode) {
        _needAddNode = false;
        AddNodeImmediately(nullptr);
    }
    TryToRebuildMesh();
}

// The display options and waypoints read here are filled in by Initialize. Null chain entries are
// skipped, since they can stay in the list until the next Fix.
void SplineFormer::OnDrawGizmos() {
    if (VisualOptions->ShowNodeLinks) {
        Gizmos::SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
        for (size_t i = 1; i < Nodes.size(); ++i) {
            if (Nodes[i - 1] && Nodes[i]) {
                Gizmos::DrawLine(Nodes[i - 1]->transform()->position(), Nodes[i]->transform()->position());
            }
        }
    }
    if (VisualOptions->ShowSegmentsPath) DrawSegmentsPath();
    Gizmos::SetColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
    WaypointsModule->DrawGizmos();
}
