/*
 * Loads levels by name and checks the road each one builds: that it exists, that ground flanks it,
 * and that its bends lean the right way. Each test loads a scene, steps twice and only then looks
 * up objects, since the car and the road pieces are put there by the running scene. The first two
 * tests take the level number as parameter and the last one uses level 12. Road surfaces are
 * recognised by the tags "street" and "verge", so these tags tie the checks to the scenes.
 */
#include <gtest/gtest.h>

#include "game/keys/SceneNumbering.h"
#include "game/track/LevelRoad.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "splines/former/SplineFormer.h"
#include "tests/e2e/LevelPlayer.h"

using namespace platform;

namespace {

/// Every later level loads with its road lofted, its start and its finish.
class LevelLoads : public LevelPlayer, public ::testing::WithParamInterface<int> {};

TEST_P(LevelLoads, WithRoadStartAndFinish) {
    const int level = GetParam();
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::LevelName(level)));
    runner_.Step(2);
    ASSERT_NE(Car(), nullptr) << "the camera placed the player's car";
    ASSERT_NE(GameObject::Find("Start Point"), nullptr);
    ASSERT_TRUE(FinishArmed());
    GameObject* road = GameObject::Find("Road");
    ASSERT_NE(road, nullptr);
    ASSERT_GE(road->GetComponent<SplineFormer>()->Nodes.size(), 10u);
    // Only pieces whose collider holds a mesh with vertices count, so an object that merely
    // carries the tag does not pass for a lofted road.
    size_t pieces = 0;
    for (GameObject* piece : GameObject::FindGameObjectsWithTag("street")) {
        auto* collider = piece->GetComponent<MeshCollider>();
        if (collider && collider->sharedMesh && collider->sharedMesh->vertexCount() > 0) ++pieces;
    }
    EXPECT_GE(pieces, 1u) << "the road was lofted into a collider";
    EXPECT_GT(GameObject::Find("Finish Line")->transform()->position().x, 500.0f);
}

// The end of the range is exclusive, so this runs levels 2 to 20.
INSTANTIATE_TEST_SUITE_P(Levels, LevelLoads, ::testing::Range(2, 21));

/// Beside every stretch of road, on both sides and out to a car's width past the kerb, solid
/// ground tagged "verge" carries a wheel; over the gaps there is nothing.
class LevelVerges : public LevelPlayer, public ::testing::WithParamInterface<int> {};

// Walks the centre line and casts rays down beside it, two distances out on each side. The
// distance walked decides whether a point belongs to a stretch of road or to a gap, and so which
// result is expected.
TEST_P(LevelVerges, FlankEveryStretchOfRoadAndNoGap) {
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::LevelName(GetParam())));
    runner_.Step(2);
    const LevelRoad road = LevelRoad::Of(runner_.scene(), 2.0f);
    ASSERT_GT(road.line.size(), 10u);
    constexpr float kKerb = 0.5f, kCarWidth = 2.0f;
    int probes = 0, gapProbes = 0;
    float walked = 0.0f;
    // The first and last points are left out because the direction is taken from the neighbours on
    // both sides. The distance is added before any skip, so it stays true for the points that
    // follow.
    for (size_t i = 1; i + 1 < road.line.size(); ++i) {
        walked += (road.line[i] - road.line[i - 1]).magnitude();
        Vector3 along = road.line[i + 1] - road.line[i - 1];
        along.y = 0.0f;
        // The direction is flattened first, so a slope does not tilt the sideways offset. A road
        // along +x gives a left of +z.
        const Vector3 left = Vector3(-along.z, 0.0f, along.x).normalized();
        // A point is in a gap unless some stretch contains it. Within 1 m of a stretch's end it is
        // skipped: for a stretch ending at 120, the point at 119.5 is not probed, while one at
        // 121.5 counts as gap if no other stretch covers it.
        bool inGap = true, nearAnEnd = false;
        for (const LevelRoad::Stretch& stretch : road.surface) {
            if (walked >= stretch.from && walked <= stretch.to) inGap = false;
            if (std::fabs(walked - stretch.from) < 1.0f || std::fabs(walked - stretch.to) < 1.0f) nearAnEnd = true;
        }
        if (nearAnEnd) continue;
        for (float side : {-1.0f, 1.0f}) {
            for (float out : {0.3f, kCarWidth}) {
                // With a half width of 4 m the two probes land 4.8 m and 6.5 m from the centre
                // line.
                const float lateral = road.HalfWidthAt(walked) + kKerb + out;
                RaycastHit hit;
                // Through what stands on the ground (the finish arch's posts) down to the ground.
                Vector3 from = road.line[i] + left * (side * lateral) + Vector3(0, 3, 0);
                bool ground = false;
                // Up to four surfaces are tried. Each one that is neither verge nor street moves
                // the start 1 cm below the hit, so the next ray does not meet it again. The ray's
                // length shrinks with it and its end stays 3 m below the road: 6 m from the first
                // start, 3.99 m from a start 0.99 m above the road.
                for (int layer = 0; layer < 4; ++layer) {
                    ground = Physics::Raycast(from, Vector3(0, -1, 0), hit, from.y - road.line[i].y + 3.0f);
                    if (!ground || hit.collider->gameObject()->tag == "verge" || hit.collider->gameObject()->tag == "street") break;
                    from = hit.point + Vector3(0, -0.01f, 0);
                }
                // In a gap only a verge fails the check; a miss or some other object is accepted.
                if (inGap) {
                    ++gapProbes;
                    EXPECT_FALSE(ground && hit.collider->gameObject()->tag == "verge") << walked << " m along, in a gap";
                    continue;
                }
                ++probes;
                ASSERT_TRUE(ground) << walked << " m along, " << side * lateral << " m across";
                EXPECT_EQ(hit.collider->gameObject()->tag, "verge") << walked << " m along, " << side * lateral << " m across";
            }
        }
    }
    // Guards against passing on a road where hardly a point was probed.
    EXPECT_GT(probes, 400);
    // Compares both ways: a level with a gap must have had it probed, and a level without one must
    // have produced no gap probes.
    EXPECT_EQ(gapProbes > 0, road.GapAhead(0.0f) >= 0.0f) << "the gaps were probed too";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelVerges, ::testing::Range(1, 21));

/// A banked node lowers the road's edge on the side its roll says: positive roll, the +z edge.
TEST_F(LevelPlayer, BankedBendsLeanTheWayTheirNodesSay) {
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::LevelName(12)));
    runner_.Step(2);
    const auto& nodes = GameObject::Find("Road")->GetComponent<SplineFormer>()->Nodes;
    // Finds the most steeply banked node by absolute roll, as the sign only tells the side. The
    // end nodes are left out because both neighbours are needed for the direction below.
    size_t banked = 1;
    for (size_t i = 1; i + 1 < nodes.size(); ++i) {
        if (std::abs(nodes[i]->AdditionalLoftAngle) > std::abs(nodes[banked]->AdditionalLoftAngle)) banked = i;
    }
    const float roll = nodes[banked]->AdditionalLoftAngle;
    ASSERT_GT(std::abs(roll), 4.0f) << "level 12 has banked bends";
    const Vector3 at = nodes[banked]->transform()->position();
    Vector3 along = nodes[banked + 1]->transform()->position() - nodes[banked - 1]->transform()->position();
    along.y = 0.0f;
    along = along.normalized();
    const Vector3 across(-along.z, 0.0f, along.x);  // +z when the road runs along +x
    // The road's outermost vertices on each side, across the road at the node.
    float plus = 0.0f, minus = 0.0f, plusHeight = 0.0f, minusHeight = 0.0f;
    for (GameObject* piece : GameObject::FindGameObjectsWithTag("street")) {
        for (const Vector3& v : piece->GetComponent<MeshCollider>()->sharedMesh->vertices()) {
            const Vector3 offset = v - at;
            // Keeps a slice of the road 0.6 m to either side of the node along its run. The height
            // limit drops vertices that line up with the node but lie far above or below it.
            if (std::abs(Vector3::Dot(offset, along)) > 0.6f || std::abs(offset.y) > 3.0f) continue;
            const float side = Vector3::Dot(offset, across);
            if (side > plus && side < 4.05f) { plus = side; plusHeight = v.y; }
            if (side < minus && side > -4.05f) { minus = side; minusHeight = v.y; }
        }
    }
    ASSERT_GT(plus, 3.0f);
    ASSERT_LT(minus, -3.0f);
    const float drop = minusHeight - plusHeight;  // positive: the +z edge is lower
    EXPECT_GT(drop * roll, 0.0f) << "roll " << roll << ", +z edge at " << plusHeight << ", -z edge at " << minusHeight;
    // The drop across a tilted road is its width times the sine of the roll, here turned from
    // degrees to radians. At a roll of 6 and edges at 4 and -4 m that is 8 * 0.105, about 0.84 m.
    EXPECT_NEAR(std::abs(drop), (plus - minus) * std::sin(std::abs(roll) * 0.017453293f), 0.35f);
}

}  // namespace
