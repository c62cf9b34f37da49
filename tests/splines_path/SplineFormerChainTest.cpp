/*
 * Checks how a former stores its chain and samples its curve. MakeFormer supplies a settled chain;
 * the sampling tests then follow a fraction of the total length through GetNodeT to a segment and
 * a local t, and on to world points. The remaining tests add, remove or remap nodes and look at
 * what must change together: the node list, the end references, the owner, the transform parent
 * and the rebuild flag. Tests that read that flag clear it first, because building the chain may
 * already have set it.
 */
#include <stdexcept>

#include "SplineFixture.h"

using platform::GameObject;
using platform::Vector3;

namespace {

// Inner guides at 7.5 and 15: segments of control-polygon length 10 and 20.
const std::vector<Vector3> kLine{{0, 0, 0}, {10, 0, 0}, {30, 0, 0}};

class SplineFormerChainTest : public SplineFixture {};

}  // namespace

TEST_F(SplineFormerChainTest, GetNodeTMapsFractionsOfTheLengthToSegments) {
    SplineFormer* former = MakeFormer(kLine);
    struct Case {
        float fullT;
        int index;
        float t;
    };
    // The total length is 30, so 0.2 lies 6 units in, or 6/10 of the first segment, and 0.5 lies
    // 15 units in, 5/20 into the second. A fraction on a joint belongs to the segment that starts
    // there. Above 1 the result stops at the last node with t = 1, but below 0 it isn't clamped:
    // -0.5 gives -15/10 = -1.5.
    const Case cases[] = {
        {0.0f, 0, 0.0f}, {0.2f, 0, 0.6f}, {1.0f / 3.0f, 1, 0.0f}, {0.5f, 1, 0.25f},
        {1.0f, 2, 1.0f}, {1.5f, 2, 1.0f}, {-0.5f, 0, -1.5f},
    };
    for (const Case& c : cases) {
        // A start value that no case expects, so a call that left the index unwritten would fail.
        int index = -7;
        const float t = former->GetNodeT(c.fullT, index);
        EXPECT_EQ(index, c.index) << c.fullT;
        EXPECT_NEAR(t, c.t, 1e-5f) << c.fullT;
    }
}

TEST_F(SplineFormerChainTest, SamplesAreEvenInControlPolygonLength) {
    SplineFormer* former = MakeFormer(kLine);
    const std::vector<Vector3> points = former->GetSplinePoints(4);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0], Vector3(0, 0, 0));
    ExpectNear(points[1], {10, 0, 0});
    // t = 0.5 on the second segment: 10 + (3 * 5 + 3 * 20 + 20) / 8.
    ExpectNear(points[2], {21.875f, 0, 0});
    ExpectNear(points[3], {30, 0, 0});
}

TEST_F(SplineFormerChainTest, SampleCountsAtTheEdges) {
    SplineFormer* former = MakeFormer(kLine);
    EXPECT_TRUE(former->GetSplinePoints(0).empty());
    const std::vector<Vector3> single = former->GetSplinePoints(1);
    ASSERT_EQ(single.size(), 1u);
    // One sample yields the end of the chain, not its start.
    EXPECT_EQ(single[0], Vector3(30, 0, 0));
    EXPECT_THROW(former->GetSplinePoints(-1), std::length_error);
}

TEST_F(SplineFormerChainTest, SamplesAreInWorldSpace) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    former->transform()->SetPosition({0, 3, 0});
    // World positions are set after the former has moved, so the result doesn't depend on how that
    // move affected the nodes.
    former->Nodes[0]->transform()->SetPosition({0, 3, 0});
    former->Nodes[1]->transform()->SetPosition({0, 3, 5});
    former->RecalculateValues();
    former->RecalculateValues();
    const std::vector<Vector3> points = former->GetSplinePoints(3);
    EXPECT_EQ(points.front(), Vector3(0, 3, 0));
    ExpectNear(points.back(), {0, 3, 5});
}

TEST_F(SplineFormerChainTest, LoopSamplesCloseOnTheFirstNode) {
    // A looped chain carries a fifth node on top of the first, which makes four equal sides. Nine
    // samples are eight steps, so sample 4 falls at fraction 0.5.
    SplineFormer* former = MakeFormer({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}}, true);
    const std::vector<Vector3> points = former->GetSplinePoints(9);
    EXPECT_EQ(points.front(), Vector3(0, 0, 0));
    ExpectNear(points.back(), {0, 0, 0});
    // The middle sample is half way round: on node 2.
    ExpectNear(points[4], {10, 0, 10});
}

TEST_F(SplineFormerChainTest, LengthOfAChainShorterThanTwoIsZeroAndLeavesTheStoredLength) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    ASSERT_FLOAT_EQ(former->SplineLength(), 5.0f);
    former->RemoveNodeImmediately(former->Nodes[1].get());
    // With one node left the returned length is 0 while SplineLength() still reports the old 5, so
    // the two can't be used interchangeably.
    EXPECT_EQ(former->RecalculateSplineLength(), 0.0f);
    EXPECT_FLOAT_EQ(former->SplineLength(), 5.0f);
}

TEST_F(SplineFormerChainTest, RemovingTheLastNodesKeepsTheEndReferences) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    SplineNode* first = former->Nodes[0].get();
    SplineNode* second = former->Nodes[1].get();
    former->RemoveNodeImmediately(second);
    EXPECT_EQ(former->StartNode(), first);
    EXPECT_EQ(former->EndNode(), first);
    former->_needRebuildMesh = false;
    // Emptying the list leaves both end references on the removed node. Code that needs to know
    // whether a chain exists must look at Nodes, not at StartNode or EndNode.
    former->RemoveNodeImmediately(first);
    EXPECT_TRUE(former->Nodes.empty());
    EXPECT_EQ(former->StartNode(), first);
    EXPECT_EQ(former->EndNode(), first);
    EXPECT_TRUE(former->_needRebuildMesh);
}

TEST_F(SplineFormerChainTest, AddNodeImmediatelyInsertsBeforeTheGivenNode) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    // Moving the former away from the origin shows that a new node starts at the former's
    // position, not at the world origin.
    former->transform()->SetPosition({4, 0, 0});
    SplineNode* second = former->Nodes[1].get();
    SplineNode* added = former->AddNodeImmediately(second);
    ASSERT_EQ(former->Nodes.size(), 3u);
    EXPECT_EQ(former->Nodes[1], added);
    EXPECT_EQ(former->Nodes[2], second);
    EXPECT_EQ(added->SplineFormer, former);
    EXPECT_EQ(added->transform()->parent(), former->transform());
    EXPECT_EQ(added->transform()->position(), Vector3(4, 0, 0));
    EXPECT_EQ(former->EndNode(), second);
    SplineNode* appended = former->AddNodeImmediately(nullptr);
    EXPECT_EQ(former->Nodes.back(), appended);
    EXPECT_EQ(former->EndNode(), appended);
}

TEST_F(SplineFormerChainTest, AddingBeforeAForeignNodeFailsWithoutCreatingAnything) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    SplineFormer* other = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    const size_t objects = runner_.scene().objects().size();
    // The unchanged object count shows that the lookup of the given node fails before a game
    // object is created, so nothing is left behind in the scene.
    EXPECT_THROW(former->AddNodeImmediately(other->Nodes[0].get()), std::out_of_range);
    EXPECT_EQ(former->Nodes.size(), 2u);
    EXPECT_EQ(runner_.scene().objects().size(), objects);
}

TEST_F(SplineFormerChainTest, RemapMovesOnlyTheListsAndTheOwner) {
    SplineFormer* from = MakeFormer({{0, 0, 0}, {0, 0, 5}, {0, 0, 9}});
    SplineFormer* to = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    SplineNode* node = from->Nodes[1].get();
    from->_needRebuildMesh = false;
    to->_needRebuildMesh = false;
    // Remap appends to the target's list and changes the owner, but the transform stays under the
    // old former; a caller that wants the hierarchy to match must reparent it separately.
    from->Remap(node, to);
    EXPECT_EQ(from->Nodes.size(), 2u);
    ASSERT_EQ(to->Nodes.size(), 3u);
    EXPECT_EQ(to->Nodes.back(), node);
    EXPECT_EQ(node->SplineFormer, to);
    EXPECT_EQ(node->transform()->parent(), from->transform());
    EXPECT_TRUE(from->_needRebuildMesh);
    EXPECT_TRUE(to->_needRebuildMesh);
}

TEST_F(SplineFormerChainTest, AddNewNodeAppendsAtTheNextFrame) {
    SplineFormer* former = MakeFormer({{0, 0, 0}, {0, 0, 5}});
    // The request is only recorded here; the node appears during the next step, which also clears
    // the flag.
    former->AddNewNode();
    EXPECT_EQ(former->Nodes.size(), 2u);
    runner_.Step();
    EXPECT_EQ(former->Nodes.size(), 3u);
    EXPECT_FALSE(former->_needAddNode);
}
