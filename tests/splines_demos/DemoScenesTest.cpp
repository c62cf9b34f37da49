/*
 * Plays the shipped demo scenes in a headless runner and checks that karts, riders, followers and
 * the marker move as they should. The fixture loads the build list, Open picks a scene by name and
 * runs its first frame, and the tests then run stretches of simulated time, some of them after
 * scripted touches or mouse moves, and read the components' state. Input goes through static
 * InputScript calls rather than through the runner, so the kart test lifts its own touches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/app/HeadlessRunner.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScript.h"
#include "splines/demos/Follower.h"
#include "splines/demos/KartScript.h"
#include "splines/demos/PathIntersectionDataChecker.h"
#include "splines/demos/WaypointRider.h"
#include "splines/former/SplineFormer.h"

using namespace platform;
using namespace Curvato::Demos::Scripts;

namespace {

// The shipped game content, played through its real screens.
class DemoScenesTest : public ::testing::Test {
protected:
    DemoScenesTest() { EXPECT_TRUE(runner_.scenes().LoadBuildList()); }
    ~DemoScenesTest() override {
        InputScript::ClearAxis("Vertical");
        InputScript::ClearAxis("Horizontal");
    }

    void Open(const std::string& sceneName) {
        const BuildEntry* entry = runner_.scenes().buildList().ByName(sceneName);
        // A name that is not listed gives a null entry, and the assertion leaves before its index
        // is read.
        ASSERT_TRUE(entry) << sceneName << " is in the build list";
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(entry->index));
        runner_.Step();
    }

    bool ReachScene(const std::string& name, float seconds = 3.0f) {
        return runner_.RunUntil([&] { return runner_.scene().name() == name; }, seconds);
    }

    Vector2 CentreOf(const std::string& objectName) {
        GameObject* object = runner_.scene().Find(objectName);
        // A missing object is recorded as a failure and yields the default point, so the null
        // pointer is not followed.
        EXPECT_TRUE(object) << objectName;
        return object ? object->GetComponent<UIRect>()->ScreenCenter() : Vector2();
    }

    HeadlessRunner runner_;
};

TEST_F(DemoScenesTest, KartRacePedalsAndSteeringButtonsDriveThePlayersKart) {
    Open("Kart Race");
    KartScript* you = runner_.scene().Find("You")->GetComponent<KartScript>();
    const Vector3 start = you->transform()->position();
    InputScript::BeginTouch(1, CentreOf("GAS"));
    // The touch stays down until its EndTouch, so the pedal is held for the whole two seconds.
    runner_.RunFor(2.0f);
    EXPECT_FLOAT_EQ(you->_accelerateAxis, 1.0f);
    EXPECT_GT(Vector3::Distance(you->transform()->position(), start), 2.0f) << "the kart drives off";
    // A second finger steers while the first holds the gas.
    InputScript::BeginTouch(2, CentreOf(">"));
    runner_.RunFor(0.5f);
    EXPECT_FLOAT_EQ(you->_turnAxis, 1.0f);
    InputScript::EndTouch(2);
    InputScript::EndTouch(1);
    runner_.Step(3);
    EXPECT_FLOAT_EQ(you->_accelerateAxis, 0.0f) << "letting go releases the pedal";
    EXPECT_FLOAT_EQ(you->_turnAxis, 0.0f);
    // The brake works the same axis as the gas with the opposite sign, -1 instead of 1.
    InputScript::BeginTouch(3, CentreOf("BRAKE"));
    runner_.Step(3);
    EXPECT_FLOAT_EQ(you->_accelerateAxis, -1.0f);
    InputScript::EndTouch(3);
}

TEST_F(DemoScenesTest, RidersKeepTheirSpeedsAndOneTurnsRoundEveryFourSeconds) {
    Open("Riders and Followers");
    WaypointRider* orange = runner_.scene().Find("Rider Orange")->GetComponent<WaypointRider>();
    WaypointRider* red = runner_.scene().Find("Rider Red")->GetComponent<WaypointRider>();
    const WaypointsModule& path = *red->SplineFormer()->WaypointsModule;
    ASSERT_TRUE(orange && red);
    const float orangeSpeed = orange->Speed();
    const Vector3 before = red->transform()->position();
    runner_.RunFor(1.0f);
    // The straight line between the two positions is shorter than the way ridden round a bend,
    // hence the wide tolerance.
    EXPECT_NEAR(Vector3::Distance(red->transform()->position(), before), red->Speed() * 1.0f, 0.6f)
        << "a rider covers its speed in a second, give or take the bends";
    // This makes 4.2 s since the opening frame, just past the first turn at 4 s. The next 4 s end
    // at 8.2 s, just past the second turn, which restores the sign.
    runner_.RunFor(3.2f);
    EXPECT_FLOAT_EQ(orange->Speed(), -orangeSpeed);
    runner_.RunFor(4.0f);
    EXPECT_FLOAT_EQ(orange->Speed(), orangeSpeed);
    for (WaypointRider* rider : runner_.scene().FindObjectsOfType<WaypointRider>()) {
        ASSERT_TRUE(rider->CurrentWaypoint());
        // The red rider's path serves for every rider, so the check also needs them all to share
        // it.
        EXPECT_LT(path.GetPathIntersectionData(rider->transform()->position(), nullptr, WaypointPair()).DistanceToPath, 1e-3f)
            << rider->name() << " stays on the path";
    }
}

TEST_F(DemoScenesTest, FollowersKeepTheirShiftFromTheMarkersProjection) {
    Open("Riders and Followers");
    InputScript::MoveMouse({700, 260});
    runner_.RunFor(3.0f);  // the marker's projection settles one waypoint a frame
    auto* marker = runner_.scene().FindObjectOfType<PathIntersectionDataChecker>();
    const WaypointsModule& path = *marker->_splineFormer->WaypointsModule;
    // The target distance is worked out afresh from the marker's closest point, so the followers
    // are checked against the path and not against a distance they stored.
    const float target = path.GetPathIntersectionData(marker->ClosestPoint(), nullptr, WaypointPair()).PathDistance;
    // The count guards against a scene without followers, where the loop would pass with nothing
    // checked.
    int checked = 0;
    for (Follower* follower : runner_.scene().FindObjectsOfType<Follower>()) {
        const Vector3 expected = path.GetPointAtDistance(target + follower->_shift);
        EXPECT_LT(Vector3::Distance(follower->transform()->position(), expected), 1e-3f) << follower->name();
        ++checked;
    }
    EXPECT_EQ(checked, 2);
}

TEST_F(DemoScenesTest, ProjectionViewerMarkerFollowsTheMouseOverTheGround) {
    Open("Projection Viewer");
    auto* marker = runner_.scene().FindObjectOfType<PathIntersectionDataChecker>();
    InputScript::MoveMouse({560, 300});
    runner_.Step(30);
    const Vector3 first = marker->transform()->position();
    EXPECT_FLOAT_EQ(first.y, 0.0f) << "the marker moves on the ground plane";
    EXPECT_GT(marker->Data().DistanceToPath, 0.0f);
    // The line's point 1 has to match the vector held in Data after the same frame.
    EXPECT_EQ(marker->LineRenderer()->GetPosition(1), marker->Data().VectorToPath);
    InputScript::MoveMouse({800, 420});
    runner_.Step(30);
    EXPECT_GT(Vector3::Distance(marker->transform()->position(), first), 3.0f);
    EXPECT_EQ(marker->LineRenderer()->GetPosition(1), marker->Data().VectorToPath) << "the line follows every frame";
}

}  // namespace
