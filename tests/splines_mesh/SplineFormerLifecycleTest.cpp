/*
 * Checks how a spline former keeps itself usable: the nodes it makes when it has none, what Fix
 * repairs, what Clear drops, and when the mesh is rebuilt. Startup tests load a scene or build the
 * object by hand under a HeadlessRunner, while the others mostly take a ready chain from
 * SplineFixture. A rebuild is seen from outside as a rise in the result mesh's version, so the
 * timing tests hold on to that mesh and compare versions around frames. Requests go through the
 * _needRebuildMesh flag, which a frame then answers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "MeshFixtures.h"
#include "SplineFixture.h"
#include "platform/log/Log.h"
#include "splines/mesh/DummyBox.h"

using namespace platform;

namespace {
std::vector<Vector3> NodePositions(const SplineFormer& former) {
    std::vector<Vector3> positions;
    for (const auto& node : former.Nodes) positions.push_back(node->transform()->position());
    return positions;
}

// The fields text must be a whole JSON object, since it is pasted unquoted into the scene; "{}"
// sets no field at all.
SplineFormer* LoadFormer(HeadlessRunner& runner, const std::string& fields) {
    runner.scenes().RunSceneData(nlohmann::json::parse(R"({"objects":[{"id":"road","name":"Road",
        "position":[1,2,3],"components":[{"type":"SplineFormer","fields":)" + fields + "}]}]}"),
                                 "lifecycle");
    // The lookup comes after one frame, so callers see the former once it has run.
    runner.Step();
    return runner.scene().FindObjectOfType<SplineFormer>();
}
}  // namespace

TEST(SplineFormerLifecycle, AnEmptyFormerGetsTwoNodes) {
    HeadlessRunner runner;
    SplineFormer* former = LoadFormer(runner, "{}");
    ASSERT_TRUE(former);
    // The start node sits on the object at (1, 2, 3) and the end node 5 further along z.
    EXPECT_EQ((std::vector<Vector3>{{1, 2, 3}, {1, 2, 8}}), NodePositions(*former));
    EXPECT_EQ(former->Nodes.front(), former->StartNode());
    EXPECT_EQ(former->Nodes.back(), former->EndNode());
    EXPECT_TRUE(former->LoftingGroups && former->LoftingGroups->size() == 1 && former->ExportOptions &&
                former->VisualOptions && former->WaypointsModule);
}

TEST(SplineFormerLifecycle, AnEmptyLoopGetsFourNodesWithTheLastOnTheFirst) {
    HeadlessRunner runner;
    SplineFormer* former = LoadFormer(runner, R"({"Loop": true})");
    ASSERT_TRUE(former);
    const std::vector<Vector3> positions = NodePositions(*former);
    ASSERT_EQ(4u, positions.size());
    EXPECT_EQ((Vector3{1, 2, 8}), positions[1]);
    // The third node lies 5 to the other side along x: 1 - 5 = -4.
    EXPECT_EQ((Vector3{-4, 2, 3}), positions[2]);
    EXPECT_EQ(positions[0], positions[3]);
}

TEST(SplineFormerLifecycle, FixRepairsScaleAndDirection) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}});
    spline.former->SegmentScale = {0, 2, -1};
    spline.former->LoftDirection = {0.2f, 0.2f, 0};
    spline.former->Fix();
    // Zero and negative scales both rise to 0.001, while the 2 is kept. The slanted direction in x
    // and y is replaced by plain z.
    EXPECT_EQ((Vector3{0.001f, 2, 0.001f}), spline.former->SegmentScale);
    EXPECT_EQ((Vector3{0, 0, 1}), spline.former->LoftDirection);
}

TEST(SplineFormerLifecycle, FixDropsForeignNodesAndKeepsTheEndsLive) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    SplineNode* last = spline.former->Nodes.back().get();
    GameObject* other = GameObject::Create("Other");
    // Ownership is read from the node's own back reference, so repointing it makes the node
    // foreign even though it still stands in Nodes.
    last->SplineFormer = other->AddComponent<SplineFormer>();
    LogCapture capture;
    spline.former->Fix();
    EXPECT_EQ(1, capture.Count("Removed: 1 nodes"));
    ASSERT_EQ(2u, spline.former->Nodes.size());
    // The end node must follow the shortened list; otherwise it would still be the node just
    // removed.
    EXPECT_EQ(spline.former->Nodes.back(), spline.former->EndNode());
    EXPECT_TRUE(spline.former->_needRebuildMesh);
}

struct SegmentShareCase {
    int segmentsNumber;
    float start, end;
    int active;
};

class SegmentShare : public testing::TestWithParam<SegmentShareCase> {};

TEST_P(SegmentShare, EachGroupGetsItsShareOfTheSegments) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}});
    spline.group().SegmentMesh = DummyBox();
    spline.former->SegmentsNumber = GetParam().segmentsNumber;
    spline.group().StartPosition = GetParam().start;
    spline.group().EndPosition = GetParam().end;
    spline.former->Fix();
    EXPECT_EQ(GetParam().active, spline.group().ActiveSegmentsNumber);
}

INSTANTIATE_TEST_SUITE_P(Cases, SegmentShare,
                         testing::Values(SegmentShareCase{20, 0, 0.5f, 10}, SegmentShareCase{20, 0, 0.04f, 1},
                                         SegmentShareCase{0, 0, 1, 1}, SegmentShareCase{7, 0, 1, 7},
                                         SegmentShareCase{5000, 0, 1, 2730}));

TEST(SplineFormerLifecycle, FixTakesTheFiltersMeshAsTheResult) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}});
    spline.group().SegmentMesh = DummyBox();
    auto shown = std::make_shared<Mesh>();
    // With no result of its own, the group adopts the very mesh the filter shows, not a copy, and
    // marks it dynamic.
    spline.group().ResultMesh = nullptr;
    spline.filter->sharedMesh = shown;
    spline.former->Fix();
    EXPECT_EQ(shown, spline.group().ResultMesh);
    EXPECT_TRUE(shown->dynamic);
}

TEST(SplineFormerLifecycle, ClearDropsAndEmptiesTheResult) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}});
    spline.group().SegmentMesh = DummyBox();
    spline.Rebuild();
    // This extra reference keeps the mesh alive after Clear, so the test can tell that it was
    // emptied and not merely let go.
    const MeshPtr result = spline.group().ResultMesh;
    ASSERT_EQ(24, result->vertexCount());
    // Lowered first, so that finding it raised afterwards proves Clear asked for the rebuild.
    spline.former->_needRebuildMesh = false;
    spline.former->Clear();
    EXPECT_FALSE(spline.group().ResultMesh);
    EXPECT_FALSE(spline.filter->sharedMesh);
    EXPECT_EQ(0, result->vertexCount());
    EXPECT_TRUE(spline.former->_needRebuildMesh);
}

TEST(SplineFormerLifecycle, RebuildsAtMostOncePerFrame) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}});
    spline.group().SegmentMesh = DummyBox();
    spline.runner.Step(3);  // the moved nodes' own refresh asks for rebuilds in the first frames
    const MeshPtr result = spline.group().ResultMesh;
    uint64_t version = result->version();
    spline.Rebuild();
    // One rebuild may raise the version by more than one, so its cost is measured here and used as
    // the unit below.
    const uint64_t perRebuild = result->version() - version;
    ASSERT_GT(perRebuild, 0u);

    version = result->version();
    spline.runner.Step();
    EXPECT_EQ(version, result->version()) << "no request, no rebuild";

    // Three requests by two routes within one frame must add up to a single rebuild.
    spline.former->InvalidateMesh();
    spline.former->_needRebuildMesh = true;
    spline.former->InvalidateMesh();
    spline.runner.Step();
    EXPECT_EQ(version + perRebuild, result->version());
}

TEST(SplineFormerLifecycle, AFormerCreatedInAGameRebuildsAtCreationAndInItsFirstFrame) {
    HeadlessRunner runner;
    GameObject* road = GameObject::Create("Road");
    // While the object is inactive the former can be set up before its creation work runs;
    // activating it then builds the mesh at once, with no frame stepped.
    road->SetActive(false);
    SplineFormer* former = road->AddComponent<SplineFormer>();
    former->SegmentsNumber = 1;
    former->FirstGroup().SegmentMesh = DummyBox();
    former->FirstGroup().ProcessOriginTangents = false;
    former->FirstGroup().MeshFilter = road->AddComponent<MeshFilter>();
    road->SetActive(true);
    const MeshPtr result = former->FirstGroup().ResultMesh;
    ASSERT_TRUE(result);
    EXPECT_EQ(24, result->vertexCount()) << "rebuilt during creation";
    const uint64_t created = result->version();
    runner.Step();
    const uint64_t firstFrame = result->version();
    EXPECT_GT(firstFrame, created) << "enabling asked for one more rebuild";
    runner.Step();
    EXPECT_EQ(firstFrame, result->version());
}

TEST(SplineFormerLifecycle, CreatingAFormerWhileEditingRebuildsEveryFormer) {
    HeadlessRunner runner(EngineOptions{.playing = false});
    GameObject* first = GameObject::Create("First");
    SplineFormer* former = first->AddComponent<SplineFormer>();
    former->FirstGroup().SegmentMesh = DummyBox();
    former->FirstGroup().ProcessOriginTangents = false;
    former->FirstGroup().MeshFilter = first->AddComponent<MeshFilter>();
    former->_needRebuildMesh = true;
    runner.Step();  // formers run while editing too
    const MeshPtr result = former->FirstGroup().ResultMesh;
    ASSERT_TRUE(result);
    // No frame runs between this reading and the next, so the rise can come only from adding the
    // second former.
    const uint64_t version = result->version();
    GameObject::Create("Second")->AddComponent<SplineFormer>();
    EXPECT_GT(result->version(), version);
}
