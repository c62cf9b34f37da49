#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "game/race/Skidmarks.h"
#include "game/race/WheelSkidmarks.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "tests/race_vehicle/SkidmarkQuads.h"
#include "tests/race_vehicle/TestTrack.h"

using namespace platform;

namespace {

const Vector3 kUp{0.0f, 1.0f, 0.0f};

struct SkidmarksFixture : ::testing::Test {
    HeadlessRunner runner;
    GameObject* holder = GameObject::Create("Skidmarks");
    MeshFilter* filter = holder->AddComponent<MeshFilter>();
    Skidmarks* marks = holder->AddComponent<Skidmarks>();

    Mesh& mesh() { return *filter->sharedMesh; }
    int quads() { return static_cast<int>(DrawnQuads(mesh()).size()); }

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
    const std::vector<SkidQuad> drawn = DrawnQuads(mesh());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].vertices[0], drawn[0].vertices[2]);
    EXPECT_EQ(drawn[0].vertices[1], drawn[0].vertices[3]);
    EXPECT_NE(drawn[1].vertices[0], drawn[1].vertices[2]);
    EXPECT_EQ(mesh().colors().size(), mesh().vertices().size());
    // Slot 1 holds the first quad: its far corner has texture coordinate (1, 1).
    EXPECT_EQ(mesh().uv()[7], Vector2(1.0f, 1.0f));
    EXPECT_EQ(mesh().vertices()[4], drawn[0].vertices[0]);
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
    for (const SkidQuad& quad : DrawnQuads(mesh())) oldest = std::min(oldest, quad.colors[0].a);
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

// Four wheels' trails that start, stop and wrap the ring several times, frames of a few sections
// each: after every frame the mesh draws exactly the quads the ring's rule gives, in slot order.
TEST_F(SkidmarksFixture, MeshDrawsWhatTheRingRuleGivesFrameAfterFrame) {
    std::mt19937 random(15);
    std::uniform_int_distribution<int> sectionsPerFrame(0, 6);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_real_distribution<float> wobble(-0.05f, 0.05f);
    int last[4] = {-1, -1, -1, -1};
    Vector3 at[4] = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}};
    for (int frame = 0; frame < 900; ++frame) {
        for (int n = sectionsPerFrame(random); n > 0; --n) {
            const auto wheel = static_cast<size_t>(percent(random) % 4);
            at[wheel] += Vector3(wobble(random), 0.0f, 0.3f);
            const Vector3 normal = Vector3::Normalize(Vector3(wobble(random), 1.0f, wobble(random)));
            // Now and then a trail ends, a slide is too light to mark, or a section joins an old one.
            const int roll = percent(random);
            if (roll < 8) last[wheel] = -1;
            const float intensity = roll == 99 ? -0.5f : 0.2f + 0.01f * static_cast<float>(roll);
            const int from = roll == 98 ? std::max(marks->numMarks - 1100, -1) : last[wheel];
            last[wheel] = marks->AddSkidMark(at[wheel], normal, intensity, from);
        }
        runner.Step();
        ASSERT_EQ(DrawnQuads(mesh()), QuadsByTheRule(*marks)) << "frame " << frame << ", " << marks->numMarks << " sections";
    }
    EXPECT_GT(marks->numMarks, 2 * marks->maxMarks) << "the ring wrapped";
    EXPECT_GT(quads(), 900);
}

// The mesh's box holds every drawn mark, so the marks are not culled wherever they are laid.
TEST_F(SkidmarksFixture, MeshBoundsHoldTheDrawnMarks) {
    int last = -1;
    for (int n = 0; n < 40; ++n) last = marks->AddSkidMark(Vector3(30.0f, 1.0f, 200.0f + n), kUp, 0.5f, last);
    runner.Step();
    const Bounds& box = mesh().bounds();
    for (const SkidQuad& quad : DrawnQuads(mesh())) {
        for (const Vector3& v : quad.vertices) {
            EXPECT_TRUE(box.Contains(v)) << v.x << ", " << v.y << ", " << v.z;
        }
    }
    EXPECT_GT(box.min().z, 150.0f) << "the box sits where the marks are";
}

// The limit itself, 0.4, leaves no mark, and the sign of the slip does not matter.
TEST(WheelSkidmarks, MarksOnlyAboveTheStartSlip) {
    const WheelSkidmarks wheel;
    EXPECT_FALSE(wheel.Marks(0.4f));
    EXPECT_FALSE(wheel.Marks(-0.4f));
    EXPECT_TRUE(wheel.Marks(0.41f));
    EXPECT_TRUE(wheel.Marks(-0.41f));
}

// A hand-brake turn on the test track, step by step: each wheel that slides more than 0.4 sideways
// adds a section as dark as half its slide (full darkness from a slide of 2), and one that slides
// less ends its trail. The slide a wheel marks with is the ground hit of the last physics step.
TEST(WheelSkidmarks, EachSlidingWheelMarksAtHalfItsSideSlip) {
    TestTrack track;
    ASSERT_TRUE(track.Load());
    auto* marks = track.runner.scene().FindObjectOfType<Skidmarks>();
    ASSERT_TRUE(marks);
    ASSERT_GT(track.AccelerateTo(60.0f, 10.0f), 0.0f);
    std::vector<WheelSkidmarks*> wheels;
    for (const WheelComponent& wheel : track.player->wheels) {
        wheels.push_back(wheel.collider->GetComponent<WheelSkidmarks>());
        ASSERT_TRUE(wheels.back()) << "fitted by the manager on its first frame";
    }
    track.player->demands.accelFwd = 0.0f;
    track.player->demands.brake = true;
    track.player->demands.steerAmount = 1.0f;
    int halved = 0;
    int full = 0;
    int ended = 0;
    for (int step = 0; step < 200; ++step) {
        std::vector<float> slides;
        for (WheelSkidmarks* wheel : wheels) {
            WheelHit hit;
            wheel->wheel_col->GetGroundHit(hit);
            slides.push_back(std::fabs(hit.sidewaysSlip));
        }
        track.runner.Step();
        for (size_t w = 0; w < wheels.size(); ++w) {
            const float slide = slides[w];
            if (slide <= 0.4f) {
                EXPECT_EQ(wheels[w]->lastSkidmark, -1) << "step " << step << ", wheel " << w << ", slide " << slide;
                ended += 1;
                continue;
            }
            ASSERT_GE(wheels[w]->lastSkidmark, 0) << "step " << step << ", wheel " << w << ", slide " << slide;
            const Skidmarks::markSection& section =
                marks->skidmarks[static_cast<size_t>(wheels[w]->lastSkidmark % marks->maxMarks)];
            EXPECT_FLOAT_EQ(section.intensity, std::min(slide * 0.5f, 1.0f))
                << "step " << step << ", wheel " << w << ", slide " << slide;
            (slide < 2.0f ? halved : full) += 1;
        }
    }
    // Measured 71 sections below full darkness, 334 at it and 395 unmarked wheel steps: the slides
    // run from above 2 down to nothing as the car comes to rest.
    EXPECT_GT(halved, 20);
    EXPECT_GT(full, 20);
    EXPECT_GT(ended, 20);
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
