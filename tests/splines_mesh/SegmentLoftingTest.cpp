#include "splines/former/SegmentLofting.h"

#include <gtest/gtest.h>

#include "MeshFixtures.h"
#include "SplineFixture.h"
#include "splines/mesh/DummyBox.h"

using namespace platform;

namespace {
// Box vertices: 9 is (0.5, 0.5, 0.5) on the front face, 12 is (0.5, 0.5, -0.5) on the back.
constexpr size_t kFarCorner = 9;
constexpr size_t kNearCorner = 12;

SplineFixture StraightTenMetres() {
    return SplineFixture({{0, 0, 0}, {0, 0, 10}});
}
}  // namespace

struct BoxCase {
    float loftAngle;
    Vector3 segmentScale;
    size_t vertex;
    Vector3 expected;
};

class BoxOnStraightSpline : public testing::TestWithParam<BoxCase> {};

TEST_P(BoxOnStraightSpline, StretchesTheBoxFromNodeToNode) {
    SplineFixture spline = StraightTenMetres();
    spline.group().SegmentMesh = DummyBox();
    spline.former->LoftAngle = GetParam().loftAngle;
    spline.former->SegmentScale = GetParam().segmentScale;
    spline.Rebuild();
    ExpectNear(GetParam().expected, spline.segment(0).vertices->at(GetParam().vertex));
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxOnStraightSpline,
                         testing::Values(BoxCase{0, {1, 1, 1}, kNearCorner, {0.5f, 0.5f, 0}},
                                         BoxCase{0, {1, 1, 1}, kFarCorner, {0.5f, 0.5f, 10}},
                                         BoxCase{90, {1, 1, 1}, kFarCorner, {-0.5f, 0.5f, 10}},
                                         BoxCase{0, {2, 1, 1}, kFarCorner, {1, 0.5f, 10}},
                                         BoxCase{0, {1, 3, 1}, kNearCorner, {0.5f, 1.5f, 0}}));

TEST(SegmentLofting, NormalsAreTurnedOrLeftZeroAndTangentsLoseTheirSign) {
    SplineFixture spline = StraightTenMetres();
    auto box = std::make_shared<Mesh>(*DummyBox());
    box->SetTangents(std::vector<Vector4>(24, {1, 0, 0, -1}));
    spline.group().SegmentMesh = box;
    spline.group().ProcessOriginTangents = true;
    spline.Rebuild();
    for (size_t j = 0; j < 24; ++j) {
        ExpectNear(box->normals()[j], spline.segment(0).normals->at(j));
        EXPECT_EQ((Vector4{1, 0, 0, 0}), spline.segment(0).tangents->at(j));
    }

    spline.group().ProcessOriginNormals = false;
    spline.group().ProcessOriginTangents = false;
    spline.Rebuild();
    for (size_t j = 0; j < 24; ++j) {
        EXPECT_EQ(Vector3(), spline.segment(0).normals->at(j));
        EXPECT_EQ(Vector4(), spline.segment(0).tangents->at(j));
    }
}

TEST(SegmentLofting, AFlatPieceAcrossTheLoftDirectionSitsAtEachSegmentStart) {
    SplineFixture spline = StraightTenMetres();
    auto quad = std::make_shared<Mesh>();
    quad->SetVertices({{-1, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    quad->SetNormals(std::vector<Vector3>(3, {0, 0, 1}));
    quad->RecalculateBounds();
    spline.group().SegmentMesh = quad;
    spline.former->SegmentsNumber = 2;
    spline.Rebuild();
    ExpectNear({1, 1, 0}, spline.segment(0).vertices->at(2));
    ExpectNear({1, 1, 5}, spline.segment(1).vertices->at(2));
    ExpectNear({-1, 0, 5}, spline.segment(1).vertices->at(0));
}

TEST(SegmentLofting, ShortChannelsAreIndexErrors) {
    SplineFixture spline = StraightTenMetres();
    ManagedMesh piece(DummyBox().get());
    piece.normals->resize(10);
    EXPECT_THROW(LoftSegment(*spline.former, spline.group(), piece, 0, 1.0f), std::out_of_range);
    spline.group().ProcessOriginNormals = false;
    EXPECT_NO_THROW(LoftSegment(*spline.former, spline.group(), piece, 0, 1.0f));
    piece.vertices->resize(23);
    EXPECT_THROW(LoftSegment(*spline.former, spline.group(), piece, 0, 1.0f), std::out_of_range);
}

/// A spline with a steep middle pair: flat, then 10 up (or down), then flat.
class RollerCoaster : public testing::Test {
protected:
    void Build(float rise, bool fix, bool flipBefore, int segments = 3) {
        spline.reset();  // one engine at a time
        spline = std::make_unique<SplineFixture>(
            std::vector<Vector3>{{0, 0, 0}, {0, 0, 10}, {0, rise, 20}, {0, rise, 30}});
        spline->group().SegmentMesh = DummyBox();
        spline->former->SegmentsNumber = segments;
        spline->former->RollerCoasterFix = fix;
        spline->former->_flipNext = flipBefore;
        spline->Rebuild();
    }
    std::vector<Vector3> Segment(size_t i) { return *spline->segment(i).vertices; }
    std::unique_ptr<SplineFixture> spline;
};

TEST_F(RollerCoaster, ASteepRiseFlipsTheNextSegmentOnModerateSlopes) {
    Build(10, true, false);
    EXPECT_TRUE(spline->former->_flipNext);
    // The last segment's far face lies on the flat last pair, rolled half a turn.
    ExpectNear({-0.5f, 9.5f, 30}, Segment(2)[kFarCorner]);
    Build(10, false, false);
    EXPECT_FALSE(spline->former->_flipNext);
    ExpectNear({0.5f, 10.5f, 30}, Segment(2)[kFarCorner]);
}

TEST_F(RollerCoaster, ASteepFallClearsTheFlip) {
    Build(-10, true, true);
    EXPECT_FALSE(spline->former->_flipNext);
    ExpectNear({0.5f, -9.5f, 30}, Segment(2)[kFarCorner]);
}

TEST_F(RollerCoaster, NeverTouchesTheFirstSegmentOrTheFirstPair) {
    // Six segments: segment 0 reaches into the steep pair; segment 1 starts on the first pair
    // while the flip flag is already set.
    Build(10, false, true, 6);
    const std::vector<Vector3> plainFirst = Segment(0);
    const std::vector<Vector3> plainSecond = Segment(1);
    Build(10, true, true, 6);
    EXPECT_EQ(plainFirst, Segment(0));
    for (size_t back = 12; back < 16; ++back) EXPECT_EQ(plainSecond[back], Segment(1)[back]) << "vertex " << back;
}
