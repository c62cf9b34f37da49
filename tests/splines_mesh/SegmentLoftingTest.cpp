#include "splines/former/SegmentLofting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MeshFixtures.h"
#include "SplineFixture.h"
#include "platform/math/Mathf.h"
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

// The box runs from -0.5 to 0.5 in z, and the loft spreads that over the whole spline: the near
// corner lands at z = 0, the far corner at 10. An angle of 90 takes (0.5, 0.5) to (-0.5, 0.5), and
// a scale of 2 in x doubles 0.5 to 1.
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
        // The -1 in w is not carried over: the lofted tangent has w = 0.
        EXPECT_EQ((Vector4{1, 0, 0, 0}), spline.segment(0).tangents->at(j));
    }

    spline.group().ProcessOriginNormals = false;
    spline.group().ProcessOriginTangents = false;
    spline.Rebuild();
    for (size_t j = 0; j < 24; ++j) {
        // With both switches off the arrays still have an entry per vertex, filled with zeros.
        EXPECT_EQ(Vector3(), spline.segment(0).normals->at(j));
        EXPECT_EQ(Vector4(), spline.segment(0).tangents->at(j));
    }
}

TEST(SegmentLofting, AFlatPieceAcrossTheLoftDirectionSitsAtEachSegmentStart) {
    SplineFixture spline = StraightTenMetres();
    auto quad = std::make_shared<Mesh>();
    quad->SetVertices({{-1, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    quad->SetNormals(std::vector<Vector3>(3, {0, 0, 1}));
    // The piece has no extent in z, so there is nothing to stretch, and each copy stands at the
    // start of its segment: z = 0 and z = 5.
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
    // Resizing the array leaves vertexCount at 24, so ten normals are too few and the loft throws;
    // with ProcessOriginNormals off the short array does no harm.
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
        // The old fixture has to go first, because make_unique would finish the new one before the
        // assignment destroys the old.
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
    // Without the fix the corner stays upright at (0.5, 10.5); half a turn about the spline at
    // height 10 is what takes it to (-0.5, 9.5) above.
    ExpectNear({0.5f, 10.5f, 30}, Segment(2)[kFarCorner]);
}

TEST_F(RollerCoaster, ASteepFallClearsTheFlip) {
    Build(-10, true, true);
    EXPECT_FALSE(spline->former->_flipNext);
    // Upright again: the corner is 0.5 above the end height of -10, although the flag was set at
    // the start.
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
    // Vertices 12 to 15 are on the near face, where the segment starts on the first pair; the rest
    // of the segment is left out of the comparison.
    for (size_t back = 12; back < 16; ++back) EXPECT_EQ(plainSecond[back], Segment(1)[back]) << "vertex " << back;
}

namespace {

/// A piece of rungs across the loft direction: for each place f along the piece (0 near face, 1
/// far face), vertex 2k sits on the loft axis and vertex 2k + 1 one unit to +x of it. Two end
/// vertices give the piece its unit depth, so a rung's place is its fraction of the segment.
MeshPtr Rungs(const std::vector<float>& places) {
    std::vector<Vector3> vertices;
    for (float f : places) {
        vertices.push_back({0, 0, f - 0.5f});
        vertices.push_back({1, 0, f - 0.5f});
    }
    vertices.push_back({0, 0, -0.5f});
    vertices.push_back({0, 0, 0.5f});
    auto piece = std::make_shared<Mesh>();
    piece->SetVertices(vertices);
    piece->SetNormals(std::vector<Vector3>(vertices.size(), {0, 1, 0}));
    piece->RecalculateBounds();
    return piece;
}

/// Where rung k's unit offset across the loft axis ended up, after the turn and the roll.
Vector3 Across(const ManagedMesh& segment, size_t k) {
    return segment.vertices->at(2 * k + 1) - segment.vertices->at(2 * k);
}

/// Degrees from +z toward +x in the ground plane.
float HeadingOf(Vector3 v) { return std::atan2(v.x, v.z) * Mathf::Rad2Deg; }
float HeadingBetween(Vector3 from, Vector3 to) { return HeadingOf(to - from); }

/// Where along the spline a rung at `place` of the single segment lies: the node pair it picks and
/// t along that pair, as the former's lookup gives them.
struct PairPlace {
    int pair;
    float t;
};
PairPlace PlaceOnSpline(const SplineFormer& former, float place) {
    PairPlace at{};
    at.t = former.GetNodeT(place, at.pair);
    return at;
}

}  // namespace

/// Which way the cross-section faces along a curved spline: the chord of the node pair on the
/// first and last pair of an open spline; on the other pairs, and on every pair of a loop, a turn
/// from the first node's guide direction toward the second's by t, or by t squared with quadratic
/// smoothing. All guides lie in the ground plane, so the turn is a blend of their headings.
struct Rung {
    float place;
    int pair;      // the node pair the rung must fall on
    bool guided;   // faces along the blended guides (else along the chord)
};

struct FacingCase {
    const char* name;
    bool loop;
    bool quadratic;
    std::vector<Rung> rungs;
};

class FacingAlongACurve : public testing::TestWithParam<FacingCase> {};

TEST_P(FacingAlongACurve, FollowsTheChordOnEndPairsAndTheBlendedGuidesInside) {
    const FacingCase& c = GetParam();
    // Open: an arch of three pairs. Loop: a diamond whose fifth node stands on the first.
    const std::vector<Vector3> nodes =
        c.loop ? std::vector<Vector3>{{0, 0, -10}, {10, 0, 0}, {0, 0, 10}, {-10, 0, 0}, {0, 0, -10}}
               : std::vector<Vector3>{{-15, 0, 0}, {-5, 0, 10}, {5, 0, 10}, {15, 0, 0}};
    SplineFixture spline(nodes);
    spline.former->Loop = c.loop;
    spline.former->QuadraticSmooth = c.quadratic;
    std::vector<float> places;
    for (const Rung& rung : c.rungs) places.push_back(rung.place);
    spline.group().SegmentMesh = Rungs(places);
    spline.runner.Step();  // the nodes take their new places, as they do every frame
    spline.Rebuild();
    ASSERT_EQ(spline.former->Nodes.size(), nodes.size());
    for (size_t k = 0; k < c.rungs.size(); ++k) {
        const PairPlace at = PlaceOnSpline(*spline.former, c.rungs[k].place);
        ASSERT_EQ(at.pair, c.rungs[k].pair) << "rung " << k;
        ASSERT_GT(at.t, 0.05f);
        ASSERT_LT(at.t, 0.95f);
        const SplineNode& a = *spline.former->Nodes[static_cast<size_t>(at.pair)];
        const SplineNode& b = *spline.former->Nodes[static_cast<size_t>(at.pair) + 1];
        float expected = HeadingBetween(a.LocalPosition(), b.LocalPosition());
        if (c.rungs[k].guided) {
            const float from = HeadingBetween(a.LocalPosition(), a.RightP());
            const float turn = Mathf::DeltaAngle(from, HeadingBetween(b.LocalPosition(), b.RightP()));
            ASSERT_GT(std::fabs(turn), 20.0f) << "the guides differ, so the blend shows";
            expected = from + (c.quadratic ? at.t * at.t : at.t) * turn;
        }
        const Vector3 across = Across(spline.segment(0), k);
        EXPECT_NEAR(across.y, 0.0f, 1e-4f);
        EXPECT_NEAR(across.magnitude(), 1.0f, 1e-4f);
        EXPECT_NEAR(Mathf::DeltaAngle(expected, HeadingOf(Vector3::Cross(across, Vector3::up()))), 0.0f, 0.02f)
            << "rung " << k << " at t " << at.t << " of pair " << at.pair;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FacingAlongACurve,
    testing::Values(
        FacingCase{"OpenQuadratic", false, true, {{0.1f, 0, false}, {0.4f, 1, true}, {0.5f, 1, true}, {0.8f, 2, false}}},
        FacingCase{"OpenLinear", false, false, {{0.1f, 0, false}, {0.4f, 1, true}, {0.5f, 1, true}, {0.8f, 2, false}}},
        FacingCase{"LoopQuadratic", true, true, {{0.1f, 0, true}, {0.4f, 1, true}, {0.7f, 2, true}, {0.9f, 3, true}}},
        FacingCase{"LoopLinear", true, false, {{0.1f, 0, true}, {0.4f, 1, true}, {0.7f, 2, true}, {0.9f, 3, true}}}),
    [](const testing::TestParamInfo<FacingCase>& info) { return std::string(info.param.name); });

/// The roll of the cross-section about a straight spline: the former's loft angle plus the node
/// pair's own angles blended by t.
struct RollCase {
    float place;
    int pair;
};

class RollAlongThePairs : public testing::TestWithParam<RollCase> {};

TEST_P(RollAlongThePairs, BlendsTheNodesAnglesByTAndAddsTheLoftAngle) {
    SplineFixture spline({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    const float nodeAngles[] = {20, 50, 110};
    for (size_t i = 0; i < 3; ++i) spline.former->Nodes[i]->AdditionalLoftAngle = nodeAngles[i];
    spline.former->LoftAngle = 10;
    spline.group().SegmentMesh = Rungs({GetParam().place});
    spline.runner.Step();
    spline.Rebuild();
    const PairPlace at = PlaceOnSpline(*spline.former, GetParam().place);
    ASSERT_EQ(std::min(at.pair, 1), GetParam().pair);  // the end node's lookup uses the last pair
    const auto a = static_cast<size_t>(GetParam().pair);
    const float roll = (10 + nodeAngles[a] + at.t * (nodeAngles[a + 1] - nodeAngles[a])) * Mathf::Deg2Rad;
    // Rolled about +z, the offset along +x turns toward +y.
    ExpectNear({std::cos(roll), std::sin(roll), 0}, Across(spline.segment(0), 0), 2e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RollAlongThePairs,
                         testing::Values(RollCase{0.0f, 0}, RollCase{0.1f, 0}, RollCase{0.6f, 1},
                                         RollCase{0.9f, 1}, RollCase{1.0f, 1}));
