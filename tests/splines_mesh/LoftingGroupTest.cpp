/*
 * Checks how a lofting group validates and prepares itself before lofting. Validation needs a
 * segment mesh and a target, then clamps the interval in place. Fix limits the segment count by
 * the piece's vertex count, resizes the result list to match, and takes new copies of the source
 * pieces. The tests compare object identity as well as values, since segments that still fit must
 * survive a resize.
 */
#include "splines/mesh/LoftingGroup.h"

#include <gtest/gtest.h>

#include "platform/app/HeadlessRunner.h"
#include "platform/geometry/MeshPrimitives.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace {
// The vertices are all zero, because these tests depend on the count alone.
MeshPtr MeshWithVertices(int count) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::vector<Vector3>(static_cast<size_t>(count)));
    return mesh;
}
}  // namespace

struct IntervalCase {
    float start, end;
    bool valid;
    float clampedStart, clampedEnd;
};

class GroupInterval : public testing::TestWithParam<IntervalCase> {};

TEST_P(GroupInterval, IsValidClampsTheIntervalIntoTheSpline) {
    HeadlessRunner runner;
    GameObject* holder = GameObject::Create("road");
    LoftingGroup group;
    group.SegmentMesh = MeshPrimitives::Cube();
    group.MeshFilter = holder->AddComponent<MeshFilter>();
    group.StartPosition = GetParam().start;
    group.EndPosition = GetParam().end;
    // This call must come before the two checks below, as it writes the clamped values back into
    // the group.
    EXPECT_EQ(GetParam().valid, group.IsValid());
    EXPECT_EQ(GetParam().clampedStart, group.StartPosition);
    EXPECT_EQ(GetParam().clampedEnd, group.EndPosition);
    GameObject::DestroyImmediate(holder);
}

// An interval needs a start below its end after clamping. So 1.5 to 3 becomes 1 to 1 and is
// refused, while a reversed pair inside the range is refused with its values unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, GroupInterval,
                         testing::Values(IntervalCase{-0.5f, 2.0f, true, 0.0f, 1.0f},
                                         IntervalCase{0.7f, 0.3f, false, 0.7f, 0.3f},
                                         IntervalCase{0.4f, 0.4f, false, 0.4f, 0.4f},
                                         IntervalCase{1.5f, 3.0f, false, 1.0f, 1.0f}));

// A missing mesh is reported before any clamping, which is why the start stays at -1 after the
// first refusal.
TEST(LoftingGroup, NeedsASegmentMeshAndATargetBeforeTouchingTheInterval) {
    HeadlessRunner runner;
    GameObject* holder = GameObject::Create("road");
    LoftingGroup group;
    group.StartPosition = -1.0f;
    group.MeshFilter = holder->AddComponent<MeshFilter>();
    EXPECT_FALSE(group.IsValid());  // no segment mesh
    EXPECT_EQ(-1.0f, group.StartPosition);
    group.SegmentMesh = MeshPrimitives::Cube();
    group.MeshFilter = nullptr;
    EXPECT_FALSE(group.IsValid());  // no target
    group.MeshCollider = holder->AddComponent<MeshCollider>();
    EXPECT_TRUE(group.IsValid());  // a collider alone is a target
    GameObject::DestroyImmediate(holder);
}

struct CapCase {
    int pieceVertices;
    int requested;
    int active;
};

class SegmentCap : public testing::TestWithParam<CapCase> {};

TEST_P(SegmentCap, KeepsTheResultWithinSixteenBitIndices) {
    LoftingGroup group;
    group.SegmentMesh = MeshWithVertices(GetParam().pieceVertices);
    group.ActiveSegmentsNumber = GetParam().requested;
    group.Fix();
    EXPECT_EQ(GetParam().active, group.ActiveSegmentsNumber);
    ASSERT_TRUE(group.ResultSegments);
    EXPECT_EQ(static_cast<size_t>(GetParam().active), group.ResultSegments->size());
}

// The limit is 65535 divided by the piece's vertices, rounded down: 65535 / 24 gives 2730 and
// 65535 / 300 gives 218. Requests below one rise to one, but a piece with no vertices, or one too
// large to fit even once, gets zero segments.
INSTANTIATE_TEST_SUITE_P(Cases, SegmentCap,
                         testing::Values(CapCase{24, 5000, 2730}, CapCase{300, 1000, 218}, CapCase{24, 0, 1},
                                         CapCase{24, -3, 1}, CapCase{24, 10, 10}, CapCase{0, 4, 0},
                                         CapCase{65536, 2, 0}, CapCase{65535, 2, 1}));

TEST(LoftingGroup, ResizingKeepsTheSegmentObjectsThatStillFit) {
    LoftingGroup group;
    group.SegmentMesh = MeshWithVertices(24);
    group.ActiveSegmentsNumber = 10;
    group.Fix();
    // Copies the shared pointers, so segments dropped by the resize stay alive and can still be
    // inspected.
    const std::vector<ManagedMeshPtr> ten = *group.ResultSegments;
    // Gives each segment a vertex array, so that a cleared segment can be told from an untouched
    // one.
    for (const auto& segment : ten) segment->vertices = std::make_shared<std::vector<Vector3>>(1);

    group.ActiveSegmentsNumber = 6;
    group.Fix();
    ASSERT_EQ(6u, group.ResultSegments->size());
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(ten[i], (*group.ResultSegments)[i]);
    for (size_t i = 6; i < 10; ++i) EXPECT_FALSE(ten[i]->vertices) << "dropped segment " << i << " is cleared";

    group.ActiveSegmentsNumber = 10;
    group.Fix();
    ASSERT_EQ(10u, group.ResultSegments->size());
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(ten[i], (*group.ResultSegments)[i]);
    // Segments 6 to 9 are new objects with absent channels; the ones dropped earlier are not
    // brought back.
    for (size_t i = 6; i < 10; ++i) {
        EXPECT_NE(ten[i], (*group.ResultSegments)[i]);
        EXPECT_FALSE((*group.ResultSegments)[i]->vertices);
    }
    EXPECT_TRUE(ten[0]->vertices) << "kept segments are not cleared by the resize";
}

TEST(LoftingGroup, FixCopiesThePiecesAfresh) {
    LoftingGroup group;
    group.SegmentMesh = MeshWithVertices(4);
    group.EndPiece = MeshWithVertices(8);
    group.Fix();
    ASSERT_TRUE(group.mSegmentMesh && group.mEndPiece);
    EXPECT_FALSE(group.mStartPiece);
    EXPECT_EQ(8, group.mEndPiece->vertexCount);
    // Holding the old copy keeps its address in use, so the comparison below cannot be fooled by a
    // new object placed at the same address.
    const ManagedMeshPtr before = group.mSegmentMesh;
    group.SegmentMesh->SetVertices(std::vector<Vector3>(6));
    group.Fix();
    EXPECT_NE(before, group.mSegmentMesh);
    EXPECT_EQ(6, group.mSegmentMesh->vertexCount);
}
