/*
 * Runs whole rebuilds of a spline's mesh and checks what comes out: which piece is used for which
 * segment, how the segments are combined and handed to the targets, what happens to invalid or
 * failing groups, and how seams are joined. A test sets up a group and its former, rebuilds, and
 * then reads the result segments, which hold the pieces one by one, or the result mesh, which
 * holds them combined. Settings stay in place between rebuilds, so a test can change one and
 * compare.
 */
#include <gtest/gtest.h>

#include "MeshFixtures.h"
#include "SplineFixture.h"
#include "platform/log/Log.h"
#include "platform/physics/MeshCollider.h"
#include "splines/mesh/DummyBox.h"
#include "splines/mesh/RoadSegmentPiece.h"

using namespace platform;

struct PieceChoiceCase {
    int segments;
    std::vector<size_t> vertexCounts;
};

class PieceChoice : public testing::TestWithParam<PieceChoiceCase> {};

TEST_P(PieceChoice, StartAndEndPiecesReplaceTheSegmentMeshAtTheEnds) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}});
    spline.group().SegmentMesh = PieceWithVertices(24);
    spline.group().StartPiece = PieceWithVertices(4);
    spline.group().EndPiece = PieceWithVertices(8);
    spline.former->SegmentsNumber = GetParam().segments;
    spline.Rebuild();
    std::vector<size_t> counts;
    for (const auto& segment : *spline.group().ResultSegments) counts.push_back(segment->vertices->size());
    EXPECT_EQ(GetParam().vertexCounts, counts);
    size_t total = 0;
    for (size_t count : counts) total += count;
    EXPECT_EQ(static_cast<int>(total), spline.filter->sharedMesh->vertexCount());
}

// The three pieces have 4, 24 and 8 vertices, so the counts tell which one was used. With a single
// segment both ends fall together and the end piece wins; the segment mesh appears from three
// segments on.
INSTANTIATE_TEST_SUITE_P(Cases, PieceChoice,
                         testing::Values(PieceChoiceCase{1, {8}}, PieceChoiceCase{2, {4, 8}},
                                         PieceChoiceCase{3, {4, 24, 8}}));

TEST(RebuildMesh, HandsTheResultToTheFilterAndTheCollider) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}});
    spline.group().SegmentMesh = DummyBox();
    spline.group().MeshCollider = spline.object->AddComponent<MeshCollider>();
    spline.former->SegmentsNumber = 4;
    spline.former->LoftDirection = {0, 0, 2};
    spline.Rebuild();
    const MeshPtr result = spline.group().ResultMesh;
    ASSERT_TRUE(result);
    EXPECT_EQ(result, spline.filter->sharedMesh);
    EXPECT_EQ(result, spline.group().MeshCollider->sharedMesh);
    EXPECT_TRUE(result->dontSave && result->dynamic);
    EXPECT_EQ(96, result->vertexCount());
    EXPECT_EQ(144u, result->triangles().size());
    EXPECT_EQ(3 * 24 + 21, result->triangles().back());  // the last box's indices moved up by three boxes
    EXPECT_NEAR(10.0f, result->bounds().max().z, 1e-4f);
    // The direction was set with length 2, and the rebuild writes it back normalized.
    EXPECT_EQ((Vector3{0, 0, 1}), spline.former->LoftDirection);
}

TEST(RebuildMesh, AnInvalidGroupIsAnArgumentError) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}});
    LoftingGroup invalid;
    try {
        // Called directly, RebuildMesh lets the error out to its caller; a rebuild of all groups
        // skips an invalid one instead, as the next test shows.
        spline.former->RebuildMesh(invalid);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ("SegmentMesh and MeshFilter can't be null", error.what());
    }
}

TEST(RebuildMesh, ASkippedGroupDoesNotStopTheOthers) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}});
    auto second = std::make_shared<LoftingGroup>();
    second->SegmentMesh = DummyBox();
    second->MeshFilter = spline.filter;
    second->ProcessOriginTangents = false;
    spline.former->LoftingGroups->push_back(second);  // the first has no segment mesh
    spline.former->LoftDirection = {0, 0, 2};
    spline.Rebuild();
    ASSERT_TRUE(second->ResultMesh);
    EXPECT_EQ(24, second->ResultMesh->vertexCount());
    EXPECT_FALSE(spline.group().ResultSegments);
}

TEST(RebuildMesh, AFailingGroupEndsThePassAndReachesTheErrorLog) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}});
    spline.group().SegmentMesh = DummyBox();
    spline.group().ProcessOriginTangents = true;  // the box has no tangents: an index error
    auto second = std::make_shared<LoftingGroup>();
    second->SegmentMesh = DummyBox();
    second->MeshFilter = GameObject::Create("Kerb")->AddComponent<MeshFilter>();
    second->ProcessOriginTangents = false;
    spline.former->LoftingGroups->push_back(second);
    // The group fails in these frames too, so they are run before the capture starts; the single
    // line counted below then belongs to the next rebuild alone.
    spline.runner.Step(3);  // the game carries on through the failing rebuilds of its first frames
    LogCapture capture;
    spline.Rebuild();
    ASSERT_EQ(1u, capture.lines.size());
    EXPECT_EQ(LogKind::Error, capture.lines[0].kind);
    EXPECT_TRUE(capture.Contains("Road"));
    ASSERT_TRUE(second->ResultMesh);
    EXPECT_EQ(0, second->ResultMesh->vertexCount()) << "the group after the failing one is not rebuilt";
    EXPECT_FALSE(spline.former->_needRebuildMesh) << "nothing retries until the next change";
    // One more frame logs nothing new, since the rebuild flag was cleared in spite of the failure.
    spline.runner.Step();
    EXPECT_EQ(1u, capture.lines.size());
}

TEST(RebuildMesh, NoSeamWorkWhenWeldAndSmoothAreOff) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}});
    spline.former->Loop = false;
    spline.group().SegmentMesh = DummyBox();
    spline.group().WeldingDistance = 100.0f;  // everything would snap together
    spline.group().Weld = false;
    spline.former->SegmentsNumber = 2;
    spline.Rebuild();
    // Segment 1 of two starts halfway along the spline of length 10, so its near corner stays at z
    // = 5 although a welding distance of 100 would reach the whole first segment.
    ExpectNear({0.5f, 0.5f, 5}, spline.segment(1).vertices->at(12));
    spline.group().Weld = true;
    spline.Rebuild();
    EXPECT_EQ(spline.segment(0).vertices->back(), spline.segment(1).vertices->at(12))
        << "welded onto the last vertex of the first segment within the distance";
}

/// A winding, climbing road of 20 nodes lofted from the shipped road piece.
class LoftedRoad : public testing::Test {
protected:
    static std::vector<Vector3> Winding() {
        std::vector<Vector3> positions;
        for (int i = 0; i < 20; ++i) {
            const float a = static_cast<float>(i);
            positions.push_back({12.0f * std::sin(a * 0.5f), 3.0f * std::sin(a * 0.3f), 15.0f * a});
        }
        return positions;
    }

    SplineFixture spline{Winding()};
};

TEST_F(LoftedRoad, WeldedSeamsShareTheirPositionsAndSmoothedNormalsAgree) {
    spline.group().SegmentMesh = BuildRoadSegmentPiece();
    spline.group().ProcessOriginTangents = true;
    spline.group().SmoothNormals = true;
    spline.former->SegmentsNumber = 60;
    spline.Rebuild();
    const MeshPtr piece = BuildRoadSegmentPiece();
    ASSERT_EQ(60u, spline.group().ResultSegments->size());
    for (size_t k = 1; k < 60; ++k) {
        const ManagedMesh& before = spline.segment(k - 1);
        const ManagedMesh& after = spline.segment(k);
        // Each strip's near corners (0 and 3) meet the previous segment's far corners (1 and 2).
        for (size_t strip = 0; strip < 8; ++strip) {
            for (const auto& [nearCorner, farCorner] : {std::pair{0, 1}, std::pair{3, 2}}) {
                // Vertices come in blocks of four per strip: strip 2 with the corner pair 3 and 2
                // gives q = 11 in this segment and p = 10 in the one before.
                const size_t q = 4 * strip + nearCorner, p = 4 * strip + farCorner;
                // A welded vertex takes over its partner's position, so the two must be equal;
                // smoothing must bring the normals of both sides together, or shading would show
                // an edge at the seam.
                EXPECT_EQ(before.vertices->at(p), after.vertices->at(q)) << "seam " << k << " vertex " << q;
                ExpectNear(before.normals->at(p), after.normals->at(q), 1e-6f);
            }
        }
    }
}

TEST_F(LoftedRoad, WithoutWeldingTheSeamsOnlyNearlyMeet) {
    spline.group().SegmentMesh = BuildRoadSegmentPiece();
    spline.group().Weld = false;
    spline.former->SegmentsNumber = 60;
    spline.Rebuild();
    float largestGap = 0.0f;
    for (size_t k = 1; k < 60; ++k) {
        // Corner 1 is at the far end of the first strip and corner 0 at its near end, so this
        // measures the gap at one pair of vertices per seam.
        const float gap = (spline.segment(k - 1).vertices->at(1) - spline.segment(k).vertices->at(0)).magnitude();
        largestGap = std::max(largestGap, gap);
    }
    EXPECT_LT(largestGap, 0.01f);
}

TEST(RebuildMesh, ALoopWeldsItsClosingSeamEvenWithOneSegment) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {0, 0, 0}});
    spline.group().SegmentMesh = DummyBox();
    spline.group().WeldingDistance = 100.0f;
    spline.Rebuild();
    // Copied by value, since the second rebuild changes what segment 0 holds.
    const std::vector<Vector3> open = *spline.segment(0).vertices;
    EXPECT_NE(open.front(), open.back()) << "an open spline has no closing seam";
    // Closing the loop makes the lone segment its own neighbour: its end meets its start, and with
    // a distance of 100 the whole box is in reach.
    spline.former->Loop = true;
    spline.Rebuild();
    const std::vector<Vector3>& closed = *spline.segment(0).vertices;
    for (const Vector3& v : closed) EXPECT_EQ(closed.front(), v) << "every vertex snapped onto the first";
}
