#include <gtest/gtest.h>

#include <string>

#include "game/hazards/Hazard.h"
#include "game/track/LevelRoad.h"
#include "platform/physics/BoxCollider.h"
#include "tests/e2e/LevelPlayer.h"
#include "tests/support/ContactRecorder.h"
#include "tests/support/TestTypes.h"

using namespace platform;

namespace {

/// A hazard is whatever carries the marker, whether or not its touch ends the run: here a block
/// that only stands in the way (no game-over script), on the centre line of level 1's first
/// straight. The level's autopilot steers round it as it does round the barriers.
class HazardMarker : public LevelPlayer {};

TEST_F(HazardMarker, TheAutopilotSteersRoundAHazardThatDoesNotEndTheRun) {
    RegisterTestTypes<ContactRecorder>();
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(1));
    runner_.Step(2);
    const LevelRoad road = LevelRoad::Of(runner_.scene());
    ASSERT_GT(road.line.size(), 40u);
    // Some 100 m in (the spacing is 3 m), before the first barrier.
    const Vector3 on = road.line[33];
    GameObject* block = GameObject::Create("Parked Block");
    block->transform()->SetPosition({on.x, on.y + 0.6f, on.z});
    block->AddComponent<BoxCollider>()->size = {2.2f, 1.2f, 2.2f};
    block->AddComponent<Hazard>();
    auto* touches = block->AddComponent<ContactRecorder>();

    const AutopilotRun run = RunTheAutopilot(90.0f);
    EXPECT_TRUE(run.ended && !run.hazardHit) << "the level was finished";
    EXPECT_FALSE(FinishArmed());
    int carTouches = 0;
    for (const auto& entry : touches->entries) carTouches += entry.collision.gameObject && entry.collision.gameObject->CompareTag("Vehicle");
    EXPECT_EQ(carTouches, 0) << "the car ran into the block";
}

}  // namespace
