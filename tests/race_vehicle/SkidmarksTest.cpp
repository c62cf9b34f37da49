/*
 * Checks that skid sections are chained into trails, kept in a ring of 1024 and turned into one
 * mesh quad for each section whose predecessor is still there. AddSkidMark returns an index that
 * the caller passes back as the predecessor of the next section, with -1 starting a new trail.
 * Sections are only stored when added; the mesh is rebuilt at the end of a frame, so tests step
 * the runner before reading it. The last tests cover the wheel component that decides when to
 * leave marks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/race/Skidmarks.h"
#include "game/race/WheelSkidmarks.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace {

const Vector3 kUp{0.0f, 1.0f, 0.0f};

// Members are initialised in the order they are declared, so the runner exists before any object
// is created, and the MeshFilter is on the holder before Skidmarks is added. Reordering them
// changes that setup.
struct SkidmarksFixture : ::testing::Test {
    HeadlessRunner runner;
    GameObject* holder = GameObject::Create("Skidmarks");
    MeshFilter* filter = holder->AddComponent<MeshFilter>();
    Skidmarks* marks = holder->AddComponent<Skidmarks>();

    Mesh& mesh() { return *filter->sharedMesh; }
    // A quad is two triangles, so it takes six indices.
    int quads() { return static_cast<int>(mesh().triangles().size()) / 6; }

    /// One straight trail of `count` sections along z; section n has intensity n / 2000.
    void LayTrail(int count) {
        // Passing -1 first means each call starts a separate trail. Intensities stay below 1 for
        // the counts used here (1499 / 2000 = 0.7495), so clamping does not disturb the number
        // they encode.
        int last = -1;
        for (int n = 0; n < count; ++n) {
            last = marks->AddSkidMark(Vector3(0.0f, 0.0f, 0.5f * static_cast<float>(n)), kUp,
                                      static_cast<float>(n) / 2000.0f, last);
        }
    }
};

TEST_F(SkidmarksFixture, IntensityIsClampedToOneAndNegativeAddsNothing) {
    const int first = marks->AddSkidMark(Vector3(), kUp, 0.41f * 0.5f, -1);
    EXPECT_EQ(first, 0);
    EXPECT_FLOAT_EQ(marks->skidmarks[0].intensity, 0.205f);
    // The requested intensity is 4 and is stored as 1. The negative one below returns -1 and
    // leaves the count at 2.
    EXPECT_EQ(marks->AddSkidMark(Vector3(), kUp, 2.0f * 0.5f + 3.0f, first), 1);
    EXPECT_FLOAT_EQ(marks->skidmarks[1].intensity, 1.0f);
    EXPECT_EQ(marks->AddSkidMark(Vector3(), kUp, -0.01f, 1), -1);
    EXPECT_EQ(marks->numMarks, 2);
}

TEST_F(SkidmarksFixture, SectionSitsAboveTheGroundAndSpansTheMarkWidth) {
    // A single section has no direction of travel yet; the second one supplies it, and the edges
    // of both are then set from it.
    const int a = marks->AddSkidMark(Vector3(1.0f, 0.0f, 0.0f), kUp, 0.5f, -1);
    marks->AddSkidMark(Vector3(1.0f, 0.0f, 1.0f), kUp, 0.5f, a);
    const Skidmarks::markSection& c = marks->skidmarks[1];
    EXPECT_FLOAT_EQ(c.pos.y, 0.02f);
    // Travelling +z with the ground normal up, across = cross(+z, up) = -x.
    EXPECT_FLOAT_EQ(c.posl.x, 1.0f - 0.1375f);
    EXPECT_FLOAT_EQ(c.posr.x, 1.0f + 0.1375f);
    EXPECT_FLOAT_EQ(c.tangent.w, 1.0f);
    // The trail's first section is spread around the second one's centre.
    EXPECT_EQ(marks->skidmarks[0].posl, c.posl);
    EXPECT_EQ(marks->skidmarks[0].posr, c.posr);
}

TEST_F(SkidmarksFixture, FirstThreeSectionsOfATrailGiveZeroOneAndTwoQuads) {
    const int expected[] = {0, 1, 2};
    int last = -1;
    for (int n = 0; n < 3; ++n) {
        last = marks->AddSkidMark(Vector3(0.0f, 0.0f, static_cast<float>(n)), kUp, 0.5f, last);
        runner.Step();
        EXPECT_EQ(quads(), expected[n]) << "after section " << n;
    }
    // The first quad has no area: its near edge is the second section's edge.
    EXPECT_EQ(mesh().vertices()[0], mesh().vertices()[2]);
    // Each quad has four vertices: the left and right edge of the predecessor, then those of the
    // section itself. Vertices 4 to 7 therefore belong to the second quad, which does have length.
    EXPECT_EQ(mesh().vertices()[1], mesh().vertices()[3]);
    EXPECT_NE(mesh().vertices()[4], mesh().vertices()[6]);
    EXPECT_EQ(mesh().colors().size(), mesh().vertices().size());
    EXPECT_EQ(mesh().uv()[7], Vector2(1.0f, 1.0f));
    const std::vector<int> firstQuad(mesh().triangles().begin(), mesh().triangles().begin() + 6);
    EXPECT_EQ(firstQuad, (std::vector<int>{0, 2, 1, 2, 3, 1}));
}

// One trail length with the quads it should leave and the running number of the oldest section
// still used as a predecessor. With 1500 sections the predecessors run from 477 to 1498, which is
// 1022 quads.
struct RingCase {
    int sections;
    int quads;
    int oldestPredecessor;
};

class SkidmarkRing : public SkidmarksFixture, public ::testing::WithParamInterface<RingCase> {};

TEST_P(SkidmarkRing, QuadsNeedTheirPredecessorStillInTheRing) {
    LayTrail(GetParam().sections);
    runner.Step();
    ASSERT_EQ(quads(), GetParam().quads);
    // The predecessor's intensity encodes its running number (n / 2000).
    float oldest = 1.0f;
    // Stepping by four visits the first vertex of each quad, whose alpha is the predecessor's
    // intensity. The smallest one belongs to the oldest predecessor, and multiplying by 2000 gives
    // its number back.
    for (size_t k = 0; k < mesh().colors().size(); k += 4) oldest = std::min(oldest, mesh().colors()[k].a);
    EXPECT_NEAR(oldest * 2000.0f, static_cast<float>(GetParam().oldestPredecessor), 1e-2f);
}

// At 1024 sections the section chained to 0 is dropped (0 is not greater than 1024 - 1024);
// after 1500 only predecessors numbered above 476 remain.
INSTANTIATE_TEST_SUITE_P(DefaultRing, SkidmarkRing,
                         ::testing::Values(RingCase{1023, 1022, 0}, RingCase{1024, 1022, 1},
                                           RingCase{1500, 1022, 477}));

TEST_F(SkidmarksFixture, MeshIsRebuiltOnlyInFramesThatAddedASection) {
    LayTrail(4);
    runner.Step();
    const uint64_t built = mesh().version();
    runner.Step(3);
    EXPECT_EQ(mesh().version(), built);
    LayTrail(2);
    EXPECT_EQ(mesh().version(), built) << "sections wait for the end of the frame";
    runner.Step();
    EXPECT_NE(mesh().version(), built);
    // Four sections in one trail give three quads; the two added later form their own trail and
    // give one, as nothing joins them to the first.
    EXPECT_EQ(quads(), 3 + 1);
}

// The limit itself, 0.4, leaves no mark, and the sign of the slip does not matter.
TEST(WheelSkidmarks, MarksOnlyAboveTheStartSlip) {
    const WheelSkidmarks wheel;
    EXPECT_FALSE(wheel.Marks(0.4f));
    EXPECT_FALSE(wheel.Marks(-0.4f));
    EXPECT_TRUE(wheel.Marks(0.41f));
    EXPECT_TRUE(wheel.Marks(-0.41f));
}

TEST(WheelSkidmarks, WithoutAManagerLogsOnceAndAddsNothing) {
    HeadlessRunner runner;
    LogCapture log;
    auto* wheel = GameObject::Create("Wheel")->AddComponent<WheelSkidmarks>();
    // Five frames pass so that a message repeated every frame would be counted more than once.
    runner.Step(5);
    EXPECT_EQ(log.Count("No skidmarks object found. Skidmarks will not be drawn"), 1);
    EXPECT_FALSE(wheel->skidmarks);
    EXPECT_EQ(wheel->lastSkidmark, -1);
}

}  // namespace
