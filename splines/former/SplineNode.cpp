/*
 * Keeps a control node's place in its former's chain and derives the tangent guides and segment
 * lengths of the curve from it. The index, local position and neighbours are found first; the
 * guides are built from them, and the distances from the guides. Because a node's distance from
 * the start sums the segments before it, nodes must be recalculated from the start of the chain to
 * its end. While editing, each update refreshes the node and asks the former for a rebuild after a
 * move. A node its former does not list destroys its own object.
 */
#include "splines/former/SplineNode.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Gizmos.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"
#include "splines/former/EditMode.h"
#include "splines/former/SplineFormer.h"

using namespace platform;

// The names stand in the order of the enum's values, 0 and 1. The specialization must be declared
// before the first use that would instantiate the template.
template <>
struct platform::EnumNames<SplineTangentGuidesMode> {
    static constexpr std::array names{"Auto", "Manual"};
};

// Only settings are bound. Guides, distances, index and neighbours are derived, so they are left
// out and recalculated.
void SplineNode::Bind(TypeBinder<SplineNode>& b) {
    b.Field("SplineFormer", &SplineNode::SplineFormer)
        .Field("AdditionalLoftAngle", &SplineNode::AdditionalLoftAngle, -360, 360)
        .Field("TangentGuidesMode", &SplineNode::TangentGuidesMode)
        .Field("LeftPCoefficient", &SplineNode::LeftPCoefficient, 0, 10)
        .Field("RightPCoefficient", &SplineNode::RightPCoefficient, 0, 10)
        .Method("Split", &SplineNode::Split);
}

namespace {

// Index of `node` in its former's chain, -1 when absent.
int IndexIn(const ::SplineFormer& former, const SplineNode* node) {
    const auto& nodes = former.Nodes;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i] == node) return static_cast<int>(i);
    }
    return -1;
}

// An index outside the chain gives null, which is how a missing neighbour is expressed.
SplineNode* NodeAt(const ::SplineFormer& former, int index) {
    if (index < 0 || index >= static_cast<int>(former.Nodes.size())) return nullptr;
    return former.Nodes[static_cast<size_t>(index)].get();
}

}  // namespace

SplineNode* SplineNode::LeftNeighbor() {
    PrepareIfFresh();
    return _leftNeighbor.get();
}

SplineNode* SplineNode::RightNeighbor() {
    PrepareIfFresh();
    return _rightNeighbor.get();
}

// The flag is cleared before the call because RecalculateLeftNeigbor calls back into this method;
// with the flag still set, the two would recurse without end.
void SplineNode::PrepareIfFresh() {
    if (!_fresh) return;
    _fresh = false;
    RecalculateBasicValues();
}

void SplineNode::RecalculateBasicValues() {
    const ::SplineFormer* former = SplineFormer.get();
    // The index must be known before the neighbours, which are looked up at one more and one less
    // than it. A node outside the chain gets -1, keeps its sibling position and is named "node-1".
    _number = former ? IndexIn(*former, this) : -1;
    if (_number >= 0) transform()->SetSiblingIndex(_number);
    gameObject()->name = "node" + std::to_string(_number);
    RecalculateLocalPosition();
    RecalculateRightNeigbor();
    RecalculateLeftNeigbor();
}

void SplineNode::RecalculateLocalPosition() {
    const ::SplineFormer* former = SplineFormer.get();
    const Vector3 world = transform()->position();
    _localPosition = former ? former->transform()->InverseTransformPoint(world) : world;
}

void SplineNode::RecalculateRightNeigbor() {
    const ::SplineFormer* former = SplineFormer.get();
    // The end node has no right neighbour even in a loop; NeighbourChord bridges the joint
    // instead.
    if (!former || former->EndNode() == this) {
        _rightNeighbor = nullptr;
        return;
    }
    _rightNeighbor = NodeAt(*former, _number + 1);
}

void SplineNode::RecalculateLeftNeigbor() {
    const ::SplineFormer* former = SplineFormer.get();
    if (!former || former->StartNode() == this) {
        _leftNeighbor = nullptr;
        return;
    }
    PrepareIfFresh();
    _leftNeighbor = NodeAt(*former, _number - 1);
}

// In a loop A, B, C, D with D lying on A, node A has no left neighbour and borrows D's, which is
// C; D has no right neighbour and borrows A's, which is B. Both get the chord from C to B, so the
// guides on the two sides of the joint share one direction.
SplineNode::Chord SplineNode::NeighbourChord() {
    const ::SplineFormer& former = *SplineFormer;
    SplineNode* left = LeftNeighbor();
    if (!left && former.EndNode()) left = former.EndNode()->LeftNeighbor();
    SplineNode* right = RightNeighbor();
    if (!right && former.StartNode()) right = former.StartNode()->RightNeighbor();
    // A chain too short to have the far neighbours spans nothing: the guides fall on the node.
    return {left ? left->_localPosition : _localPosition, right ? right->_localPosition : _localPosition};
}

float SplineNode::GuideCoefficient(float manualCoefficient) const {
    return TangentGuidesMode == SplineTangentGuidesMode::Manual ? manualCoefficient : SplineFormer->Coefficient;
}

namespace {

// The general rule's guide offset, or zero when the two neighbours coincide (the chord then
// has no direction).
Vector3 ChordGuide(Vector3 left, Vector3 right, float distanceToNeighbour, float coefficient) {
    const float chord = (right - left).magnitude();
    if (chord == 0.0f) return Vector3::zero();
    // The offset points along the chord and is as long as the distance to the neighbour times the
    // coefficient. With neighbours at z = 0 and z = 10, a node at z = 4 and coefficient 0.25, the
    // right guide lies 6 * 0.25 = 1.5 ahead and the left one 4 * 0.25 = 1 behind.
    return (right - left) * (distanceToNeighbour / chord) * coefficient;
}

}  // namespace

// In an open spline the ends are special cases; inner nodes, and all nodes of a loop, use the
// chord rule. A Balanced start goes halfway to the right neighbour's left guide: from 0 with that
// guide at 6, it lands on 3.
void SplineNode::RecalculateRightP() {
    const ::SplineFormer& former = *SplineFormer;
    const Vector3 p = _localPosition;
    if (!former.Loop) {
        if (!LeftNeighbor()) {
            switch (former.EndTangentsMode) {
                case EndTangentsModes::Balanced: {
                    const SplineNode* right = RightNeighbor();
                    _rightP = right ? p + (right->_leftP - p) * 0.5f : p;
                    return;
                }
                case EndTangentsModes::Clamp:
                    _rightP = p;
                    return;
            }
            // Reached only when the mode holds a value outside the enum, since both named cases
            // return.
            throw std::out_of_range("EndTangentsMode");
        }
        if (!RightNeighbor()) {
            _rightP = p;
            return;
        }
    }
    const Chord chord = NeighbourChord();
    _rightP = p + ChordGuide(chord.left, chord.right, (chord.right - p).magnitude(), GuideCoefficient(RightPCoefficient));
}

// Mirrors RecalculateRightP, subtracting the chord offset so that both guides lie on one line
// through the node. A Balanced end reads the left neighbour's right guide, which therefore has to
// be current.
void SplineNode::RecalculateLeftP() {
    const ::SplineFormer& former = *SplineFormer;
    const Vector3 p = _localPosition;
    if (!former.Loop) {
        if (!LeftNeighbor()) {
            _leftP = p;
            return;
        }
        if (!RightNeighbor()) {
            switch (former.EndTangentsMode) {
                case EndTangentsModes::Balanced:
                    _leftP = p + (LeftNeighbor()->_rightP - p) * 0.5f;
                    return;
                case EndTangentsModes::Clamp:
                    _leftP = p;
                    return;
            }
            throw std::out_of_range("EndTangentsMode");
        }
    }
    const Chord chord = NeighbourChord();
    _leftP = p - ChordGuide(chord.left, chord.right, (chord.left - p).magnitude(), GuideCoefficient(LeftPCoefficient));
}

// Adds up the segment lengths from the start node to this one, so lengths of 4 and 6 put the third
// node at 10. The lengths of the earlier nodes must already be up to date.
float SplineNode::RecalculateDistanceFromStart() {
    float sum = 0.0f;
    SplineNode* node = SplineFormer ? SplineFormer->StartNode() : nullptr;
    // Bounded by the chain's size so that stale neighbour links can never loop forever.
    size_t steps = SplineFormer ? SplineFormer->Nodes.size() : 0;
    while (node && node != this && steps-- > 0) {
        // Needed because the neighbour link is read directly below, bypassing the accessor that
        // would prepare it.
        node->PrepareIfFresh();
        sum += node->_distanceToNext;
        node = node->_rightNeighbor.get();
    }
    _distanceFromStart = sum;
    return sum;
}

void SplineNode::RecalculateNeighborsValues() {
    Clean();
    // Clean resets the former reference of an unlisted node, so this test ends the work for a node
    // that has just been discarded.
    if (!SplineFormer) return;
    RecalculateBasicValues();
    PrepareIfFresh();
    if (SplineNode* right = RightNeighbor()) {
        RecalculateRightP();
        right->RecalculateLeftP();
        const Vector3 p = _localPosition;
        // This is the length of the control polygon, not of the curve, which is never longer. With
        // the nodes at (0, 0, 0) and (4, 0, 0) and guides at (0, 0, 3) and (4, 0, 3), it is 3 + 4
        // + 3 = 10.
        _distanceToNext =
            (p - _rightP).magnitude() + (_rightP - right->_leftP).magnitude() + (right->_leftP - right->_localPosition).magnitude();
    } else {
        _distanceToNext = 0.0f;
    }
    RecalculateDistanceFromStart();
    // The right guide is formed again because a Balanced start depends on the neighbour's left
    // guide, which was recalculated above.
    RecalculateRightP();
    RecalculateLeftP();
}

void SplineNode::RefreshNode() {
    Clean();
    if (!SplineFormer) return;
    RecalculateBasicValues();
    // The limit is on the squared distance, so a move of about 0.00001 units counts. Positions are
    // compared in the former's frame, so moving the whole spline asks for no rebuild here.
    if ((_lastPostion - _localPosition).sqrMagnitude() >= 1e-10f) SplineFormer->InvalidateMesh();
    _lastPostion = _localPosition;
}

void SplineNode::Clean() {
    const ::SplineFormer* former = SplineFormer.get();
    if (former && former->transform() && IndexIn(*former, this) >= 0) return;
    // Reset before the object is destroyed, so that OnDestroy finds no former and does not try to
    // remove the node from a chain.
    SplineFormer = nullptr;
    GameObject::DestroyImmediate(gameObject());
}

void SplineNode::Split() {
    ::SplineFormer& former = *SplineFormer;
    const float nodeSize = former.VisualOptions.value_or(VisualOptionsContainer{}).NodeSize;
    // The new node goes before this one, so it is pushed along the left guide and this node along
    // the right. Each moves two node sizes, which is 1 unit at the default 0.5. If this node is
    // not in the chain, the call throws before anything has moved.
    SplineNode* added = former.AddNodeImmediately(this);
    added->transform()->SetPosition(transform()->position());
    const Vector3 towardsLeft = Vector3::Normalize(_leftP - _localPosition);
    added->transform()->SetPosition(added->transform()->position() + towardsLeft * 2.0f * nodeSize);
    const Vector3 towardsRight = Vector3::Normalize(_rightP - _localPosition);
    transform()->SetPosition(transform()->position() + towardsRight * 2.0f * nodeSize);
}

void SplineNode::Awake() {
    // Without a former the node has no place in a chain and would only be renamed "node-1".
    if (SplineFormer) RecalculateBasicValues();
}

void SplineNode::Start() {
    RecalculateBasicValues();
    RefreshNode();
    ::SplineFormer* found = gameObject()->GetComponentInParent<::SplineFormer>();
    // A node that sits under a different former than the one it refers to is handed over to that
    // parent. The reference is tested again because RefreshNode may have reset it.
    if (found && SplineFormer && SplineFormer.get() != found) SplineFormer->Remap(this, found);
}

void SplineNode::Update() {
    if (IsEditing()) RefreshNode();
}

void SplineNode::OnDestroy() {
    if (SplineFormer) SplineFormer->RemoveNodeImmediately(this);
}

void SplineNode::OnDrawGizmos() {
    const ::SplineFormer* former = SplineFormer.get();
    // The end node of a loop lies on the start node, so it is not drawn over it.
    if (!former || (former->Loop && former->EndNode() == this) || !former->VisualOptions) return;
    const VisualOptionsContainer& options = *former->VisualOptions;
    const Transform& frame = *former->transform();
    const int last = static_cast<int>(former->Nodes.size()) - 1;
    // A single node has no gradient to sit on: draw it as the start.
    const float x = last > 0 ? std::clamp(static_cast<float>(_number) / static_cast<float>(last), 0.0f, 1.0f) : 0.0f;
    const Vector3 position = frame.TransformPoint(_localPosition);
    Gizmos::SetColor(Color(1.0f - x, 0.0f, x, 1.0f));
    Gizmos::DrawSphere(position, options.NodeSize);
    // Guides are stored in the former's frame, while gizmos are drawn in world space.
    const Vector3 left = frame.TransformPoint(_leftP);
    const Vector3 right = frame.TransformPoint(_rightP);
    if (options.ShowTangents) {
        Gizmos::DrawLine(position, left);
        Gizmos::DrawLine(position, right);
    }
    if (options.ShowTangentNodes) {
        Gizmos::SetColor(TangentGuidesMode == SplineTangentGuidesMode::Auto ? Color(1.0f, 1.0f, 0.0f, 1.0f)
                                                                            : Color(1.0f, 0.0f, 0.0f, 1.0f));
        Gizmos::DrawSphere(left, 0.5f * options.NodeSize);
        Gizmos::DrawSphere(right, 0.5f * options.NodeSize);
    }
}
