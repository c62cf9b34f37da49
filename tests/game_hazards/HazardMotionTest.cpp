#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "game/hazards/RollingHazard.h"
#include "game/hazards/SlidingHazard.h"
#include "game/hazards/SwingingHazard.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

using namespace platform;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

/// One hazard on an object standing at (10, 1, 0), turned 90° about y, in a running scene.
class HazardMotionTest : public ::testing::Test {
protected:
    template <class Motion>
    Motion* Place(const std::string& type, const nlohmann::json& fields) {
        const nlohmann::json scene = {{"objects",
                                       {{{"name", "Hazard"},
                                         {"position", {10, 1, 0}},
                                         {"euler", {0, 90, 0}},
                                         {"components", {{{"type", type}, {"fields", fields}}}}}}}};
        runner_.scenes().RunSceneData(scene, "hazard");
        runner_.Step();
        return GameObject::Find("Hazard")->GetComponent<Motion>();
    }
    HeadlessRunner runner_;
};

TEST_F(HazardMotionTest, SlidesAlongItsOwnAxisThroughAFullPeriod) {
    auto* motion = Place<SlidingHazard>("SlidingHazard", {{"travel", {0, 0, 2}}, {"period", 4}});
    // The object's own z points along world +x after the 90° turn.
    struct Case {
        float seconds;
        float worldX;
    } cases[] = {{0, 10}, {1, 12}, {2, 10}, {3, 8}, {4, 10}, {0.5f, 10 + 2 * std::sin(3.14159265f / 4)}};
    for (const Case& c : cases) {
        Vector3 position;
        Quaternion rotation;
        motion->PoseAt(c.seconds, position, rotation);
        ExpectNear(position, {c.worldX, 1, 0}, "at " + std::to_string(c.seconds) + " s");
    }
}

TEST_F(HazardMotionTest, PhaseShiftsWhereTheMotionStarts) {
    auto* motion = Place<SlidingHazard>("SlidingHazard", {{"travel", {0, 0, 2}}, {"period", 4}, {"phase", 0.25}});
    // A quarter period in, so the object starts at the far end.
    ExpectNear(motion->transform()->position(), {12, 1, 0}, "start pose", 0.05f);
}

TEST_F(HazardMotionTest, RunsOnTheFixedStepAndEndsWhereThePoseSays) {
    auto* motion = Place<SlidingHazard>("SlidingHazard", {{"travel", {0, 0, 2}}, {"period", 4}});
    runner_.RunFor(1.0f);
    Vector3 position;
    Quaternion rotation;
    const float elapsed = static_cast<float>(runner_.engine().clock().time);
    motion->PoseAt(elapsed, position, rotation);
    // Within a physics step of the time the clock shows.
    EXPECT_NEAR(motion->transform()->position().x, position.x, 0.1f);
    EXPECT_GT(motion->transform()->position().x, 11.5f) << "it moved towards the far end";
}

TEST_F(HazardMotionTest, SwingsAboutItsAxisAndWhatHangsBelowSwingsWithIt) {
    auto* motion = Place<SwingingHazard>("SwingingHazard", {{"axis", {0, 0, 1}}, {"swingAngle", 30}, {"period", 2}});
    Vector3 position;
    Quaternion rotation;
    motion->PoseAt(0.5f, position, rotation);  // a quarter period: the full swing
    ExpectNear(position, {10, 1, 0}, "the pivot stays");
    // Its own z points along world +x after the 90° turn, so what hangs below swings across x.
    const Vector3 hanging = rotation * Vector3(0, -5, 0);
    EXPECT_NEAR(std::abs(hanging.y), 5 * std::cos(30 * 0.017453293f), 1e-3f);
    EXPECT_NEAR(hanging.x, 0.0f, 1e-3f) << "swings in the plane across its own axis";
    EXPECT_NEAR(std::abs(hanging.z), 5 * std::sin(30 * 0.017453293f), 1e-3f);
    motion->PoseAt(1.5f, position, rotation);
    EXPECT_NEAR((rotation * Vector3(0, -5, 0)).z, -hanging.z, 1e-3f) << "and as far the other way";
}

TEST_F(HazardMotionTest, RollsWithoutSlippingAtItsBottom) {
    auto* motion = Place<RollingHazard>("RollingHazard", {{"travel", {0, 0, 1.5}}, {"radius", 0.75}, {"period", 3}});
    for (float t : {0.1f, 0.4f, 0.9f, 1.7f, 2.6f}) {
        Vector3 p0, p1;
        Quaternion r0, r1;
        const float dt = 5e-3f;
        motion->PoseAt(t, p0, r0);
        motion->PoseAt(t + dt, p1, r1);
        // The material point at the bottom: where it was under the centre, where it went.
        const Vector3 bottomLocal = Quaternion::Inverse(r0) * Vector3(0, -0.75f, 0);
        const Vector3 before = p0 + r0 * bottomLocal;
        const Vector3 after = p1 + r1 * bottomLocal;
        // Rolling the wrong way would move it twice as far as the centre; sliding, as far.
        EXPECT_LT((after - before).magnitude(), 0.2f * (p1 - p0).magnitude()) << "at " << t << " s";
        EXPECT_GT((p1 - p0).magnitude(), 1e-5f);
    }
}

TEST_F(HazardMotionTest, AMovingHazardThatMeetsTheCarEndsTheRun) {
    // A kinematic block slides across the spot where a car-tagged box rests on the ground.
    const nlohmann::json scene = nlohmann::json::parse(R"({"objects": [
        {"id": "panel", "name": "Game Over Panel", "active": false},
        {"id": "finish", "name": "Finish Line"},
        {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [40, 1, 40]}}]},
        {"name": "Car", "tag": "Vehicle", "position": [0, 0.5, 0],
         "components": [{"type": "Rigidbody", "fields": {"mass": 1000}}, {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}]},
        {"name": "Block", "position": [0, 0.6, -3],
         "components": [{"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
                        {"type": "BoxCollider", "fields": {"size": [0.8, 1.2, 2.2]}},
                        {"type": "Game_over_script", "fields": {"gameover_panel": "panel", "Finish_cube": "finish"}},
                        {"type": "SlidingHazard", "fields": {"travel": [0, 0, 3], "period": 2}}]}]})");
    runner_.scenes().RunSceneData(scene, "hit");
    auto named = [&](const std::string& name) -> GameObject* {
        for (const auto& object : runner_.scene().objects()) {
            if (object->name == name) return object.get();
        }
        return nullptr;
    };
    GameObject* panel = named("Game Over Panel");
    const Ref<GameObject> finish(named("Finish Line"));
    ASSERT_TRUE(panel && finish);
    runner_.Step();
    ASSERT_FALSE(panel->activeSelf());
    ASSERT_TRUE(runner_.RunUntil([&] { return panel->activeSelf(); }, 3.0f)) << "the block never hit the car";
    EXPECT_FALSE(finish->activeSelf());
}

}  // namespace
