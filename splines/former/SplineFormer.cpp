/*
 * Keeps a former's chain of nodes and answers questions about the curve through it. Adding or
 * removing nodes refreshes the cached first and last node, and most edits only raise a flag for a
 * later rebuild. RecalculateValues brings the nodes and then the total length up to date; GetNodeT
 * depends on both to turn a fraction of the spline into a node and a local t. GetSplinePoints
 * samples the curve through GetNodeT, in world space.
 */
#include "splines/former/SplineFormer.h"

#include <array>
#include <stdexcept>

#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"
#include "splines/former/EditMode.h"
#include "splines/path/CurvatoVector3Extensions.h"

using namespace platform;

template <>
struct platform::EnumNames<EndTangentsModes> {
    static constexpr std::array names{"Clamp", "Balanced"};
};

void SplineFormer::Bind(TypeBinder<SplineFormer>& b) {
    b.Field("Coefficient", &SplineFormer::Coefficient, 0, 10)
        .Field("LoftAngle", &SplineFormer::LoftAngle, -360, 360)
        .Field("LoftDirection", &SplineFormer::LoftDirection)
        .Field("SegmentScale", &SplineFormer::SegmentScale)
        .Field("LoftingGroups", &SplineFormer::LoftingGroups)
        .Field("Loop", &SplineFormer::Loop)
        .Field("Nodes", &SplineFormer::Nodes)
        .Field("SegmentsNumber", &SplineFormer::SegmentsNumber, 0, 20000)
        .Field("QuadraticSmooth", &SplineFormer::QuadraticSmooth)
        .Field("RollerCoasterFix", &SplineFormer::RollerCoasterFix)
        .Field("EndTangentsMode", &SplineFormer::EndTangentsMode)
        .Field("ExportOptions", &SplineFormer::ExportOptions)
        .Field("VisualOptions", &SplineFormer::VisualOptions)
        .Field("WaypointsModule", &SplineFormer::WaypointsModule)
        .Method("AddNewNode", &SplineFormer::AddNewNode)
        .Method("InvalidateMesh", &SplineFormer::InvalidateMesh);
}

// Only raises a flag, unlike AddNodeImmediately, which changes the chain before it returns.
void SplineFormer::AddNewNode() { _needAddNode = true; }

// A null `after` appends to the chain. A node from another chain throws before an object is
// created, so a failed call leaves both the scene and the chain unchanged.
SplineNode* SplineFormer::AddNodeImmediately(SplineNode* after) {
    auto insertAt = Nodes.end();
    if (after) {
        insertAt = Nodes.begin();
        while (insertAt != Nodes.end() && *insertAt != after) ++insertAt;
        if (insertAt == Nodes.end()) throw std::out_of_range("AddNodeImmediately: the node is not in this chain");
    }
    GameObject* object = GameObject::Create("GameObject", gameObject()->scene());
    object->transform()->SetParent(transform());
    object->transform()->SetPosition(transform()->position());
    SplineNode* node = object->AddComponent<SplineNode>();
    node->SplineFormer = this;
    Nodes.insert(insertAt, node);
    // The cached ends are updated before the nodes refresh below, as the new node may have become
    // the first or last.
    RefreshNodesValues();
    // While editing, every node refreshes now so the new order and names show at once.
    if (IsEditing()) {
        for (size_t i = 0; i < Nodes.size(); ++i) {
            if (SplineNode* each = Nodes[i].get()) each->RefreshNode();
        }
    }
    return node;
}

// Takes the node out of the list but does not destroy its object; that is left to the caller, as
// ProceduralSpline does after this call. Remap relies on it to move a live node to another former.
void SplineFormer::RemoveNodeImmediately(SplineNode* node) {
    for (auto it = Nodes.begin(); it != Nodes.end(); ++it) {
        if (*it == node) {
            Nodes.erase(it);
            break;
        }
    }
    RefreshNodesValues();
    _needRebuildMesh = true;
}

void SplineFormer::Remap(SplineNode* node, SplineFormer* toFormer) {
    RemoveNodeImmediately(node);
    toFormer->Nodes.push_back(node);
    node->SplineFormer = toFormer;
    _needRebuildMesh = true;
    toFormer->_needRebuildMesh = true;
}

void SplineFormer::RefreshNodesValues() {
    // front() and back() need at least one element.
    if (Nodes.empty()) return;
    _endNode = Nodes.back();
    _startNode = Nodes.front();
}

void SplineFormer::InvalidateMesh() { _needRebuildMesh = true; }

// The nodes go first because the length is summed from their neighbour links and distances.
void SplineFormer::RecalculateValues() {
    for (size_t i = 0; i < Nodes.size(); ++i) {
        if (SplineNode* node = Nodes[i].get()) node->RecalculateNeighborsValues();
    }
    RecalculateSplineLength();
}

// Sums the legs by following right neighbours from the start node. As many steps as there are
// nodes is enough to include the closing leg of a ring.
float SplineFormer::RecalculateSplineLength() {
    if (Nodes.size() < 2) return 0.0f;
    float length = 0.0f;
    SplineNode* node = _startNode.get();
    // Bounded by the chain's size so that stale neighbour links can never loop forever.
    for (size_t steps = Nodes.size(); node && steps > 0; --steps) {
        SplineNode* right = node->RightNeighbor();
        if (!right) break;
        length += node->DistanceToNext();
        node = right;
    }
    _splineLength = length;
    return length;
}

// Walks to the first leg whose far end lies beyond the distance asked for. With nodes at distances
// 0, 4 and 10 and a length of 10, fullT 0.7 means distance 7: the leg starting at 4 holds it, and
// t is 3 / 6 = 0.5.
float SplineFormer::GetNodeT(float fullT, int& index) const {
    const float distance = _splineLength * fullT;
    SplineNode* node = _startNode.get();
    for (size_t steps = Nodes.size(); node && steps > 0; --steps) {
        SplineNode* right = node->RightNeighbor();
        if (!right) break;
        if (right->DistanceFromStart() > distance) {
            index = node->Number();
            return (distance - node->DistanceFromStart()) / node->DistanceToNext();
        }
        node = right;
    }
    // Reached at the very end, since the test above is strict: fullT 1 finds no node farther than
    // the full length. The last index with t = 1 makes callers pick the final pair and its far
    // end.
    index = static_cast<int>(Nodes.size()) - 1;
    return 1.0f;
}

std::vector<Vector3> SplineFormer::GetSplinePoints(int segmentsNumber) const {
    if (segmentsNumber < 0) throw std::length_error("GetSplinePoints: negative sample count");
    std::vector<Vector3> points(static_cast<size_t>(segmentsNumber));
    const int count = static_cast<int>(Nodes.size());
    if (count < 2) {
        // No segment to sample: every sample sits on the only node, or on the former.
        const Vector3 only = count == 1 ? transform()->TransformPoint(Nodes[0]->LocalPosition()) : transform()->position();
        for (Vector3& point : points) point = only;
        return points;
    }
    // Both ends are sampled, so 5 samples are 0.25 apart, from 0 to 1.
    const float step = 1.0f / static_cast<float>(segmentsNumber - 1);
    for (int i = 0; i < segmentsNumber; ++i) {
        int k = 0;
        const float t = GetNodeT(step * static_cast<float>(i), k);
        // The index comes from a node's own Number(), so it is clamped before it is used on the
        // list.
        k = k < 0 ? 0 : (k > count - 1 ? count - 1 : k);
        const SplineNode* a = nullptr;
        const SplineNode* b = nullptr;
        // The last index has no following entry: with 4 nodes, index 3 pairs with node 0 on a
        // loop, while an open chain falls back to the pair (2, 3).
        if (k < count - 1) {
            a = Nodes[static_cast<size_t>(k)].get();
            b = Nodes[static_cast<size_t>(k + 1)].get();
        } else if (Loop) {
            a = Nodes[static_cast<size_t>(k)].get();
            b = Nodes[0].get();
        } else {
            a = Nodes[static_cast<size_t>(count - 2)].get();
            b = Nodes[static_cast<size_t>(count - 1)].get();
        }
        // The curve is evaluated relative to the first node, shifted back into the former's local
        // space and only then taken to the world.
        const Vector3 origin = a->LocalPosition();
        const Vector3 local = origin + CurvatoVector3Extensions::Bezier(Vector3::zero(), a->RightP() - origin,
                                                                         b->LeftP() - origin,
                                                                         b->LocalPosition() - origin, t);
        points[static_cast<size_t>(i)] = transform()->TransformPoint(local);
    }
    return points;
}
