/*
 * Checks the geometry each node derives from its neighbours and its part in the life of the chain.
 * RecalculateValues places the left and right guides, and from these come the distances and the
 * spline length, all held in the former's frame. Other tests refresh, split, destroy or reparent
 * nodes and check that the chain follows. The last two tests contrast editing, where a move
 * rebuilds the spline by itself, with running, where it doesn't.
 */
#include <cmath>
#include <stdexcept>

#include "SplineFixture.h"
#include "platform/render/Gizmos.h"

using platform::GameObject;
using platform::Vector3;

namespace {

class SplineNodeTest : public SplineFixture {};

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

TEST_F(SplineNodeTest, InnerNodeAutoGuidesReachACoefficientOfEachNeighbourDistance) {
    SplineFormer* former = MakeFormer({{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    SplineNode& inner = *former->Nodes[1];
    // The guides run parallel to the chord between the two neighbours, here the x axis, so z stays
    // 1. Each neighbour is 1.41421 away, and a quarter of that is 0.35355.
    ExpectNear(inner.RightP(), {0.35355f, 0, 1});
    ExpectNear(inner.LeftP(), {-0.35355f, 0, 1});
}

TEST_F(SplineNodeTest, InnerNodeManualGuidesUseTheNodesOwnCoefficients) {
    SplineFormer* former = MakeFormer({{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    SplineNode& inner = *former->Nodes[1];
    inner.TangentGuidesMode = SplineTangentGuidesMode::Manual;
    inner.RightPCoefficient = 1.0f;
    inner.LeftPCoefficient = 0.0f;
    // One pass is enough because no node has moved since the chain settled. A coefficient of 1
    // reaches the full neighbour distance, 1.41421, and 0 puts the guide exactly on the node.
    former->RecalculateValues();
    ExpectNear(inner.RightP(), {1.41421f, 0, 1});
    EXPECT_EQ(inner.LeftP(), inner.LocalPosition());
}

TEST_F(SplineNodeTest, ClampedEndsHaveZeroLengthGuides) {
    SplineFormer* former = MakeFormer({{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}}, false, EndTangentsModes::Clamp);
    for (int i : {0, 2}) {
        const SplineNode& end = *former->Nodes[static_cast<size_t>(i)];
        EXPECT_EQ(end.LeftP(), end.LocalPosition()) << i;
        EXPECT_EQ(end.RightP(), end.LocalPosition()) << i;
    }
}

TEST_F(SplineNodeTest, BalancedEndsLieHalfwayToTheFacingGuide) {
    SplineFormer* former = MakeFormer({{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}}, false, EndTangentsModes::Balanced);
    const SplineNode& first = *former->Nodes[0];
    const SplineNode& last = *former->Nodes[2];
    // Halfway from (-1, 0, 0) to the inner left guide (-0.35355, 0, 1), and mirrored at the end.
    ExpectNear(first.RightP(), {-0.676777f, 0, 0.5f});
    // Only the guide facing into the chain is balanced; the outward one stays on the node.
    EXPECT_EQ(first.LeftP(), first.LocalPosition());
    ExpectNear(last.LeftP(), {0.676777f, 0, 0.5f});
    EXPECT_EQ(last.RightP(), last.LocalPosition());
}

TEST_F(SplineNodeTest, UnknownEndModeIsAnOutOfRangeError) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    former->EndTangentsMode = static_cast<EndTangentsModes>(7);
    // The bad mode is accepted on assignment and only reported when the guides are next computed.
    EXPECT_THROW(former->RecalculateValues(), std::out_of_range);
}

TEST_F(SplineNodeTest, LoopJointGetsTheSameGuidesOnBothEndNodes) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}}, true);
    const SplineNode& first = *former->Nodes[0];
    const SplineNode& end = *former->Nodes[4];
    // Chord from node 3 (0, 0, 10) to node 1 (10, 0, 0), a quarter of each neighbour distance.
    ExpectNear(first.RightP(), {1.76777f, 0, -1.76777f});
    ExpectNear(first.LeftP(), {-1.76777f, 0, 1.76777f});
    ExpectNear(end.RightP(), first.RightP(), 1e-6f);
    ExpectNear(end.LeftP(), first.LeftP(), 1e-6f);
}

TEST_F(SplineNodeTest, CoincidentNeighboursLeaveBothGuidesOnTheNode) {
    // Both neighbours share a position, so the chord has no length and gives no direction.
    // Normalising it without a check would yield NaN, which would spread from the guides into the
    // length and the samples; hence the finite checks below.
    SplineFormer* former = MakeFormer({{1, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    const SplineNode& inner = *former->Nodes[1];
    EXPECT_EQ(inner.RightP(), inner.LocalPosition());
    EXPECT_EQ(inner.LeftP(), inner.LocalPosition());
    EXPECT_TRUE(std::isfinite(former->SplineLength()));
    for (Vector3 point : former->GetSplinePoints(9)) EXPECT_TRUE(IsFinite(point));
}

TEST_F(SplineNodeTest, DistancesFollowTheControlPolygon) {
    // Inner guides at 7.5 and 15 along x: segments of 10 and 20.
    SplineFormer* former = MakeFormer({{0, 0, 0}, {10, 0, 0}, {30, 0, 0}});
    // The guides sit a quarter of the way to each neighbour: 10 - 10/4 = 7.5 and 10 + 20/4 = 15.
    // The end guides are clamped, so the first polygon runs 0, 0, 7.5, 10 and the second 10, 15,
    // 30, 30.
    EXPECT_FLOAT_EQ(former->Nodes[0]->DistanceToNext(), 10.0f);
    EXPECT_FLOAT_EQ(former->Nodes[1]->DistanceToNext(), 20.0f);
    EXPECT_FLOAT_EQ(former->Nodes[2]->DistanceToNext(), 0.0f);
    EXPECT_FLOAT_EQ(former->Nodes[0]->DistanceFromStart(), 0.0f);
    EXPECT_FLOAT_EQ(former->Nodes[2]->DistanceFromStart(), 30.0f);
    EXPECT_FLOAT_EQ(former->SplineLength(), 30.0f);
}

TEST_F(SplineNodeTest, FirstPassAfterAMoveReadsTheRightNeighboursPreviousPosition) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    former->Nodes[1]->transform()->SetPosition({0, 0, 8});
    former->RecalculateValues();
    // The first node was computed while its neighbour still held the old position, so the length
    // is stale by one pass. Code that moves nodes and needs the new length at once must
    // recalculate twice.
    EXPECT_FLOAT_EQ(former->SplineLength(), 5.0f);
    former->RecalculateValues();
    EXPECT_FLOAT_EQ(former->SplineLength(), 8.0f);
}

TEST_F(SplineNodeTest, GeometryIsHeldInTheFormersFrame) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    former->transform()->SetPosition({100, 0, 0});
    former->Nodes[1]->transform()->SetPosition({100, 0, 8});
    former->RecalculateValues();
    former->RecalculateValues();
    // The node stands at x = 100 in the world, but its stored position is relative to the former;
    // sampling converts back to world space.
    EXPECT_EQ(former->Nodes[1]->LocalPosition(), Vector3(0, 0, 8));
    ExpectNear(former->GetSplinePoints(2).back(), {100, 0, 8});
}

TEST_F(SplineNodeTest, RefreshRequestsARebuildOnlyForAMoveOfAtLeastOneHundredThousandth) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    SplineNode& node = *former->Nodes[1];
    // This refresh absorbs any pending change, so that the flag cleared next can only be raised by
    // the moves below.
    node.RefreshNode();
    former->_needRebuildMesh = false;
    node.transform()->SetPosition({0.000005f, 0, 5});
    node.RefreshNode();
    EXPECT_FALSE(former->_needRebuildMesh);
    // This is beyond the 0.00001 limit whether measured from the settled position or from the
    // small move before it, which leaves a difference of 0.000015.
    node.transform()->SetPosition({0.00002f, 0, 5});
    node.RefreshNode();
    EXPECT_TRUE(former->_needRebuildMesh);
}

TEST_F(SplineNodeTest, RefreshRestoresTheGeneratedNameAndSiblingOrder) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}, {0, 0, 9}});
    SplineNode& node = *former->Nodes[1];
    node.gameObject()->name = "renamed";
    node.transform()->SetSiblingIndex(2);
    // The Nodes list decides: a refresh derives both the name and the sibling index from the
    // node's place in it, so manual changes to either don't last.
    node.RefreshNode();
    EXPECT_EQ(node.gameObject()->name, "node1");
    EXPECT_EQ(node.transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(former->Nodes[2]->gameObject()->name, "node2");
}

TEST_F(SplineNodeTest, OrphanedNodeIsDestroyedAtItsNextRefresh) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    SplineNode* orphan = former->Nodes[1].get();
    // The handle compares equal to null once its object is destroyed, which makes it usable after
    // the refresh, when the raw pointer no longer is.
    platform::Ref<SplineNode> handle(orphan);
    // This drops only the list entry; the object itself lives on and discovers at its refresh that
    // the former no longer lists it.
    former->Nodes.pop_back();
    orphan->RefreshNode();
    EXPECT_EQ(handle, nullptr);
}

TEST_F(SplineNodeTest, SplitPullsTheNewNodeAndThisOneApartAlongTheGuides) {
    SplineFormer* former = MakeFormer({{-10, 0, 0}, {0, 0, 0}, {10, 0, 0}});
    SplineNode* split = former->Nodes[1].get();
    // The new node goes in before this one, so the split node moves from index 1 to 2 and takes
    // the right-hand side.
    split->Split();
    ASSERT_EQ(former->Nodes.size(), 4u);
    EXPECT_EQ(former->Nodes[2], split);
    // Twice the node size (0.5) towards each guide.
    ExpectNear(former->Nodes[1]->transform()->position(), {-1, 0, 0});
    ExpectNear(split->transform()->position(), {1, 0, 0});
}

TEST_F(SplineNodeTest, SplitOnZeroLengthGuidesLeavesBothNodesInPlace) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    SplineNode* split = former->Nodes[1].get();
    // The last node has clamped guides, which give no direction to move in. The new node is still
    // inserted, so the chain then holds two nodes at the same place.
    split->Split();
    ASSERT_EQ(former->Nodes.size(), 3u);
    EXPECT_EQ(former->Nodes[1]->transform()->position(), Vector3(0, 0, 5));
    EXPECT_EQ(split->transform()->position(), Vector3(0, 0, 5));
}

TEST_F(SplineNodeTest, DestroyingANodeTakesItOutOfTheChain) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}, {0, 0, 9}});
    SplineNode* middle = former->Nodes[1].get();
    former->_needRebuildMesh = false;
    // Destroying the object directly, without RemoveNodeImmediately, must also update the list, or
    // the chain would keep an entry for a dead node.
    GameObject::DestroyImmediate(middle->gameObject());
    ASSERT_EQ(former->Nodes.size(), 2u);
    EXPECT_TRUE(former->_needRebuildMesh);
}

TEST_F(SplineNodeTest, NodePlacedUnderAnotherFormerJoinsItBeforeTheFirstFrame) {
    SplineFormer* first = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    SplineFormer* second = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    SplineNode* moved = first->AddNodeImmediately(nullptr);
    // Only the transform parent changes here. During the step the node adopts the former it finds
    // itself under, leaving the old list and joining the end of the new one.
    moved->transform()->SetParent(second->transform());
    runner_.Step();
    EXPECT_EQ(moved->SplineFormer, second);
    EXPECT_EQ(second->Nodes.back(), moved);
    EXPECT_EQ(first->Nodes.size(), 2u);
}

TEST_F(SplineNodeTest, NodeGuidesShadeFromRedAtTheStartToBlueAtTheEnd) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}, {0, 0, 9}});
    // Taking the recorded shapes empties the record, so the count below covers this one draw call.
    platform::Gizmos::TakeRecorded();
    former->Nodes[2]->OnDrawGizmos();
    const auto shapes = platform::Gizmos::TakeRecorded();
    // Node sphere, then the two guide spheres (no tangent lines by default).
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].color, platform::Color(0, 0, 1, 1));
    EXPECT_EQ(shapes[0].radius, 0.5f);
    EXPECT_EQ(shapes[1].color, platform::Color(1, 1, 0, 1));
    EXPECT_EQ(shapes[1].radius, 0.25f);
}

// Starts the engine with playing off, so that nodes behave as they do while a scene is being
// edited.
class SplineNodeEditingTest : public SplineFixture {
protected:
    SplineNodeEditingTest() : SplineFixture(false) {}
};

TEST_F(SplineNodeEditingTest, MovingANodeWhileEditingRebuildsTheSpline) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    runner_.Step(2);
    former->Nodes[1]->transform()->SetPosition({0, 0, 8});
    runner_.Step(2);
    // Since one pass after a move would still give 5, a length of 8 shows that the two frames
    // brought enough passes to settle.
    EXPECT_FLOAT_EQ(former->SplineLength(), 8.0f);
}

TEST_F(SplineNodeTest, MovingANodeWhileRunningWaitsForARebuildRequest) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    runner_.Step(2);
    former->Nodes[1]->transform()->SetPosition({0, 0, 8});
    runner_.Step(2);
    // The two frames leave the old length in place; while playing, the move alone doesn't bring
    // the spline up to date.
    EXPECT_FLOAT_EQ(former->SplineLength(), 5.0f);
}
