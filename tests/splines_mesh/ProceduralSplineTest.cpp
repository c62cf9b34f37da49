/*
 * Checks two components that drive a spline former: one lays its nodes along a sine wave, the
 * other swings its loft angle over time. The node tests call the layout directly and then compare
 * positions or the surviving nodes. The angle test steps the runner, because there the change
 * comes from the frame loop.
 */
#include "splines/former/ProceduralSpline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MeshFixtures.h"
#include "SplineFixture.h"
#include "platform/engine/Time.h"
#include "splines/former/Randomizer.h"

using namespace platform;
using Assets::Curvato::Demos::Scripts::ProceduralSpline;

namespace {
std::vector<Vector3> Positions(const SplineFormer& former) {
    std::vector<Vector3> positions;
    for (const auto& node : former.Nodes) positions.push_back(node->transform()->position());
    return positions;
}
}  // namespace

TEST(ProceduralSpline, DefaultsLayFourNodesOnASineWave) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}});
    spline.object->transform()->SetPosition({50, 50, 50});  // the layout ignores where the former stands
    spline.object->AddComponent<ProceduralSpline>()->UpdateNodes();
    const std::vector<Vector3> positions = Positions(*spline.former);
    // Node i lies at x = 5 sin(a) and z = 5a with a = i * pi / 4. For node 1 that is 5 * 0.70711 =
    // 3.53553 and 5 * 0.78540 = 3.92699.
    const std::vector<Vector3> expected{{0, 0, 0}, {3.53553f, 0, 3.92699f}, {5, 0, 7.85398f}, {3.53553f, 0, 11.78097f}};
    ASSERT_EQ(expected.size(), positions.size());
    for (size_t i = 0; i < expected.size(); ++i) ExpectNear(expected[i], positions[i], 1e-4f);
    EXPECT_TRUE(spline.former->_needRebuildMesh);
}

struct ChainCase {
    int before;
    int wanted;
    size_t after;
};

class ProceduralChain : public testing::TestWithParam<ChainCase> {};

TEST_P(ProceduralChain, TrimsOrGrowsTheChainAndDestroysTrimmedNodesAtFrameEnd) {
    SplineFixture spline(std::vector<Vector3>(static_cast<size_t>(GetParam().before)));
    // These references are kept beside the former's own list, so trimmed nodes can still be tested
    // after they leave it. A reference reads false once its node is destroyed.
    std::vector<Ref<SplineNode>> original(spline.former->Nodes.begin(), spline.former->Nodes.end());
    auto* procedural = spline.object->AddComponent<ProceduralSpline>();
    procedural->_nodesNumber = GetParam().wanted;
    procedural->UpdateNodes();
    EXPECT_EQ(GetParam().after, spline.former->Nodes.size());
    // Destruction waits for the end of the frame, so the check below needs this step.
    spline.runner.Step();
    for (size_t i = 0; i < original.size(); ++i) {
        EXPECT_EQ(i < GetParam().after, static_cast<bool>(original[i])) << "node " << i;
    }
}

// Covers trimming, growing with all the old nodes kept, and a negative count, which empties the
// chain.
INSTANTIATE_TEST_SUITE_P(Cases, ProceduralChain,
                         testing::Values(ChainCase{10, 4, 4}, ChainCase{2, 6, 6}, ChainCase{3, -1, 0}));

TEST(ProceduralSpline, WholeStepsLieOnTheZAxis) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}});
    auto* procedural = spline.object->AddComponent<ProceduralSpline>();
    procedural->_step = 1.0f;
    procedural->UpdateNodes();
    const std::vector<Vector3> positions = Positions(*spline.former);
    // With a step of 1 the angle is i * pi, where the sine is zero, and z grows by 5 * pi per
    // node. The tolerance absorbs float error in the sine.
    for (size_t i = 0; i < positions.size(); ++i) {
        ExpectNear({0, 0, 5.0f * 3.1415927f * static_cast<float>(i)}, positions[i], 1e-4f);
    }
}

TEST(Randomizer, SwingsTheLoftAngleWithTimeAndRebuildsEveryFrame) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}});
    spline.group().SegmentMesh = PieceWithVertices(4);
    spline.object->AddComponent<Randomizer>();
    // The first frame creates the result mesh. Later frames refill that same object, so a rising
    // version number shows a rebuild.
    spline.runner.Step();
    const MeshPtr result = spline.group().ResultMesh;
    for (int frame = 0; frame < 3; ++frame) {
        const uint64_t before = result->version();
        spline.runner.Step();
        EXPECT_GT(result->version(), before) << "frame " << frame;
        EXPECT_FLOAT_EQ(std::sin(Time::timeSinceLevelLoad()) * 180.0f, spline.former->LoftAngle);
    }
    // 1.5708 is about pi / 2, where the sine peaks, and 4.7124 below is about 3 * pi / 2, where it
    // is lowest. The curve is flat at both, so overshooting by part of a frame changes the angle
    // very little.
    spline.runner.RunUntil([] { return Time::timeSinceLevelLoad() >= 1.5708f; }, 3.0f);
    EXPECT_NEAR(180.0f, spline.former->LoftAngle, 0.1f);
    spline.runner.RunUntil([] { return Time::timeSinceLevelLoad() >= 4.7124f; }, 5.0f);
    EXPECT_NEAR(-180.0f, spline.former->LoftAngle, 0.1f);
}
