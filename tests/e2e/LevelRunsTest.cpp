#include <gtest/gtest.h>

#include <cstdio>

#include "game/race/AutoUpright.h"
#include "platform/physics/MeshCollider.h"
#include "tests/e2e/LevelPlayer.h"

using namespace platform;

namespace {

/// Levels from the second on, driven by the scripted player through the on-screen controls from
/// the start to the finish: round the hazards, over the gaps, never through the road.
class LevelRuns : public LevelPlayer, public ::testing::WithParamInterface<int> {
protected:
    static float RoadY(const std::vector<Vector3>& line, float x) {
        for (size_t i = 1; i < line.size(); ++i) {
            if (line[i].x >= x) return line[i - 1].y + (line[i].y - line[i - 1].y) * (x - line[i - 1].x) / std::max(line[i].x - line[i - 1].x, 1e-4f);
        }
        return line.back().y;
    }
};

/// Every later level loads with its road lofted, its start and its finish.
class LevelLoads : public LevelRuns {};

TEST_P(LevelLoads, WithRoadStartAndFinish) {
    const int level = GetParam();
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(level));
    runner_.Step(2);
    ASSERT_NE(Car(), nullptr) << "the camera placed the player's car";
    ASSERT_NE(GameObject::Find("Start Point"), nullptr);
    ASSERT_TRUE(FinishArmed());
    GameObject* road = GameObject::Find("Road");
    ASSERT_NE(road, nullptr);
    ASSERT_GE(road->GetComponent<SplineFormer>()->Nodes.size(), 10u);
    size_t pieces = 0;
    for (GameObject* piece : GameObject::FindGameObjectsWithTag("street")) {
        auto* collider = piece->GetComponent<MeshCollider>();
        if (collider && collider->sharedMesh && collider->sharedMesh->vertexCount() > 0) ++pieces;
    }
    EXPECT_GE(pieces, 1u) << "the road was lofted into a collider";
    EXPECT_GT(GameObject::Find("Finish Line")->transform()->position().x, 500.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLoads, ::testing::Range(2, 21));

TEST_P(LevelRuns, TheScriptedPlayerFinishesIt) {
    const int level = GetParam();
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(level));
    runner_.Step(2);
    ASSERT_NE(Car(), nullptr);
    const std::vector<Vector3> line = RoadLine();
    const float finishX = GameObject::Find("Finish Line")->transform()->position().x;
    const double start = runner_.engine().clock().time;
    float lowest = 1e9f;  // the car's lowest height over the road line
    while (FinishArmed() && runner_.engine().clock().time - start < 200.0) {
        const Vector3 at = Car()->transform()->position();
        DriveAlong(line);
        lowest = std::min(lowest, at.y - RoadY(line, at.x));
        if (Shown("Game Over Panel")) {
            ADD_FAILURE() << "level " << level << ": hit a hazard at x = " << at.x << ", z = " << at.z;
            break;
        }
        if (at.y < RoadY(line, at.x) - 3.0f) {
            ADD_FAILURE() << "level " << level << ": fell off or through the road at x = " << at.x << ", z = " << at.z;
            break;
        }
    }
    ReleaseAll();
    const double driven = runner_.engine().clock().time - start;
    std::printf("level %d: %.0f m to the finish, driven in %.1f s, at least %.2f m over the road line, %d upright resets\n",
                level, finishX, driven, lowest, Car()->GetComponent<AutoUpright>()->resets());
    EXPECT_FALSE(FinishArmed()) << "level " << level << ": the car never reached the finish (at x = "
                                << Car()->transform()->position().x << " of " << finishX << ")";
    EXPECT_EQ(Car()->GetComponent<AutoUpright>()->resets(), 0) << "every landing on the wheels";
}

// The early levels one by one, then one level of each step up in difficulty: gaps (6), narrow
// stretches and swinging hammers (9), chicanes (12), rolling balls (15), the longest (20). Every
// level runs the same code path; the sanitizer build makes each drive take minutes.
INSTANTIATE_TEST_SUITE_P(Levels, LevelRuns, ::testing::Values(2, 3, 4, 5, 6, 9, 12, 15, 20));

/// A banked node lowers the road's edge on the side its roll says: positive roll, the +z edge.
TEST_F(LevelPlayer, BankedBendsLeanTheWayTheirNodesSay) {
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(12));
    runner_.Step(2);
    const auto& nodes = GameObject::Find("Road")->GetComponent<SplineFormer>()->Nodes;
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
    EXPECT_NEAR(std::abs(drop), (plus - minus) * std::sin(std::abs(roll) * 0.017453293f), 0.35f);
}

}  // namespace
