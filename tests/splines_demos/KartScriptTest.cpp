/*
 * Checks the kart's driving rules one frame at a time: the bot's steering, throttle and choice of
 * waypoint, the push and top speed, the player's turning, the lift after a fall, the engine pitch
 * and the behaviour without a road. Most tests build a road named "Road", make a kart and step
 * once so that it starts; Arrange then sets an exact state, and the next step shows the effect of
 * the rule. The road has to exist before that first step, because the kart looks it up by name.
 * Axis values are shared between tests, so the fixture clears them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DemoPaths.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/InputScript.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "splines/demos/KartScript.h"

using platform::Quaternion;
using platform::Vector3;
using Curvato::Demos::Scripts::KartScript;

namespace {

// One physics step of 0.02 s a frame; karts float without gravity, so only the kart's own push
// changes their velocity.
class KartTest : public ::testing::Test {
protected:
    KartTest() { runner_.SetFrameSeconds(0.02f); }
    ~KartTest() override {
        platform::InputScript::ClearAxis("Vertical");
        platform::InputScript::ClearAxis("Horizontal");
    }

    KartScript* MakeKart(KartScript::ControlType control, Vector3 position = {}) {
        platform::GameObject* object = platform::GameObject::Create("Kart");
        object->transform()->SetPosition(position);
        object->AddComponent<platform::BoxCollider>()->size = {1.0f, 0.5f, 1.6f};
        auto* body = object->AddComponent<platform::Rigidbody>();
        body->useGravity = false;
        // Without angular drag the turning test can expect the exact angle.
        body->angularDrag = 0.0f;
        auto* kart = object->AddComponent<KartScript>();
        // Set before any frame has run, so the kart already starts under the right control.
        kart->controlType = control;
        return kart;
    }

    // After the kart's first frame (its start and one step): puts it back where the case needs it.
    void Arrange(KartScript* kart, Vector3 position, Vector3 velocity, float random) {
        kart->transform()->SetPositionAndRotation(position, Quaternion::identity());
        auto* body = kart->GetComponent<platform::Rigidbody>();
        body->SetVelocity(velocity);
        // Spin left over from the first frame would turn the kart away from the heading just set.
        body->SetAngularVelocity({});
        // Replaces the kart's own value, since the maximum speed, the push and the wobble all
        // depend on it.
        kart->_random = random;
    }

    Vector3 Velocity(KartScript* kart) { return kart->GetComponent<platform::Rigidbody>()->velocity(); }

    platform::HeadlessRunner runner_;
};

struct BotCase {
    const char* name;
    float targetYaw;  // degrees from the kart's heading to the next waypoint; positive right
    // Starting speed along +z, which is the way the kart faces.
    float speed;
    float random;
    // Steering and throttle before the frame; the two expected values are those after it.
    float turn;
    float throttle;
    float expectedTurn;
    float expectedThrottle;
};
void PrintTo(const BotCase& c, std::ostream* os) { *os << c.name; }


class BotRules : public KartTest, public ::testing::WithParamInterface<BotCase> {};

// The kart stands on waypoint 0 facing +z; waypoint 1, ten units off in the case's direction, is
// the one it drives toward. dt = 0.02: steering moves 2% and throttle 6% of the way to its target.
TEST_P(BotRules, SteerAndThrottleTowardTheNextWaypoint) {
    const BotCase c = GetParam();
    const float yaw = c.targetYaw * 0.017453292f;
    // Yaw is measured from +z towards +x, so x takes the sine and z the cosine: 90 degrees puts
    // waypoint 1 at (10, 0, 0), to the kart's right.
    MakePath({{0, 0, 0}, {10 * std::sin(yaw), 0, 10 * std::cos(yaw)}, {-30, 0, -30}}, true, "Road");
    KartScript* kart = MakeKart(KartScript::ControlType::Bot);
    runner_.Step();
    Arrange(kart, {}, {0, 0, c.speed}, c.random);
    // Set after the first frame, which would otherwise already have moved them towards their
    // targets.
    kart->_turnAxis = c.turn;
    kart->_accelerateAxis = c.throttle;
    runner_.Step();
    EXPECT_NEAR(kart->_turnAxis, c.expectedTurn, 1e-3f);
    EXPECT_NEAR(kart->_accelerateAxis, c.expectedThrottle, 1e-4f);
    EXPECT_FLOAT_EQ(kart->_maxSpeed, 12.0f - c.random);
}

// Steering right from 0.5 gives 0.5 + 0.02 × (1 - 0.5) = 0.51, and left gives 0.5 + 0.02 × (-1 -
// 0.5) = 0.47. Throttle rises to 0.5 + 0.06 × (1 - 0.5) = 0.53 inside the cone and falls to 0.5 -
// 0.06 × 0.5 = 0.47 outside it. The wobble fades out towards half a unit a second, so 0.25 leaves
// half of -1.
INSTANTIATE_TEST_SUITE_P(
    Table, BotRules,
    ::testing::Values(
        BotCase{"FacingTheTargetKeepsSteeringAndOpensUp", 0, 1.0f, 0.5f, 0.3f, 0.5f, 0.3f, 0.53f},
        BotCase{"InsideTheDeadZoneKeepsSteering", 10, 1.0f, 0.5f, -0.4f, 0.5f, -0.4f, 0.53f},
        BotCase{"RightOfTheDeadZoneSteersRight", 40, 1.0f, 0.5f, 0.5f, 0.5f, 0.51f, 0.53f},
        BotCase{"LeftOfTheDeadZoneSteersLeft", -40, 1.0f, 0.5f, 0.5f, 0.5f, 0.47f, 0.53f},
        BotCase{"SharpRightLiftsOff", 90, 1.0f, 0.5f, 0.0f, 0.5f, 0.02f, 0.47f},
        BotCase{"SharpLeftLiftsOff", -90, 1.0f, 0.5f, 0.0f, 0.5f, -0.02f, 0.47f},
        BotCase{"JustOutsideTheThrottleConeLiftsOff", 70, 1.0f, 0.5f, 0.0f, 1.0f, 0.02f, 0.94f},
        // Full throttle, facing the target: moving faster than half a unit a second, no wobble.
        BotCase{"FastAtFullThrottleKeepsSteering", 0, 0.6f, 0.5f, 0.3f, 0.99f, 0.3f, 0.9906f},
        // At a standstill the wobble takes over the steering: cos(2π · 0.5) = -1, cos(0) = 1.
        BotCase{"StandingStillWobblesLeft", 0, 0.0f, 0.5f, 0.0f, 1.0f, -1.0f, 1.0f},
        BotCase{"StandingStillWobblesRight", 0, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f},
        BotCase{"CreepingWobblesHalfway", 0, 0.25f, 0.5f, 0.0f, 1.0f, -0.5f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KartTest, BotReachingItsNextWaypointAimsAtTheOneAfter) {
    SplineFormer* road = MakePath({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {-20, 0, 10}}, true, "Road");
    KartScript* kart = MakeKart(KartScript::ControlType::Bot);
    runner_.Step();
    const std::vector<Waypoint*>& waypoints = road->WaypointsModule->Waypoints();
    EXPECT_EQ(kart->_currentNode, waypoints[0]);
    EXPECT_EQ(kart->_nextNode, waypoints[1]);
    // Waypoint 1 is 1.5 units ahead, close enough to count as reached.
    Arrange(kart, {0, 0, 8.5f}, {}, 0.5f);
    runner_.Step();
    EXPECT_EQ(kart->_currentNode, waypoints[1]);
    EXPECT_EQ(kart->_nextNode, waypoints[2]);
    // The kart now stands one unit from waypoint 3, which is not its target. Being near some other
    // waypoint must not move the target on.
    Arrange(kart, {-19, 0, 10}, {}, 0.5f);
    runner_.Step(2);
    EXPECT_EQ(kart->_currentNode, waypoints[1]);
    EXPECT_EQ(kart->_nextNode, waypoints[2]) << "a missed waypoint stays the target";
}

TEST_F(KartTest, BotOnTheLastWaypointOfAnOpenRoadAimsAtTheFirst) {
    SplineFormer* road = MakePath({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, false, "Road");
    KartScript* kart = MakeKart(KartScript::ControlType::Bot, {0, 0, 21});
    runner_.Step();
    EXPECT_EQ(kart->_currentNode, road->WaypointsModule->Waypoints()[2]);
    // An open road has no waypoint after its last, so the bot goes back to number 0 instead of
    // being left without a target.
    EXPECT_EQ(kart->_nextNode, road->WaypointsModule->Waypoints()[0]);
}

struct PushCase {
    const char* name;
    KartScript::ControlType control;
    float speed;
    float random;
    float throttle;
    // Change of speed along z over the single step, negative for a push backwards.
    float expectedSpeedChange;
};
void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }


class KartPush : public KartTest, public ::testing::WithParamInterface<PushCase> {};

// The player's throttle comes from the "Vertical" axis; a push is throttle × dt × (500 − 100r)
// as an acceleration, for one step of 0.02 s.
TEST_P(KartPush, AcceleratesBelowTheMaximumSpeedOnly) {
    const PushCase c = GetParam();
    MakePath({{0, 0, 0}, {0, 0, 50}, {50, 0, 50}}, true, "Road");
    KartScript* kart = MakeKart(c.control);
    runner_.Step();
    Arrange(kart, {}, {0, 0, c.speed}, c.random);
    platform::InputScript::SetAxis("Vertical", c.throttle);
    // The player's cases take their throttle from the axis and the bot's from this field, so both
    // are set whatever the control.
    kart->_accelerateAxis = c.throttle;
    runner_.Step();
    EXPECT_NEAR(Velocity(kart).z - c.speed, c.expectedSpeedChange, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KartPush,
    ::testing::Values(PushCase{"FullThrottleIsNineUnitsPerSecondSquared", KartScript::ControlType::Player, 0, 0.5f, 1, 0.18f},
                      PushCase{"ReverseThrottlePushesBack", KartScript::ControlType::Player, 0, 0.0f, -1, -0.2f},
                      PushCase{"PlayerJustBelowItsEightPushes", KartScript::ControlType::Player, 7.9f, 1.0f, 1, 0.16f},
                      PushCase{"PlayerAtEightDoesNot", KartScript::ControlType::Player, 8.0f, 0.5f, 1, 0.0f},
                      PushCase{"NoKartIsPushedAtTwelve", KartScript::ControlType::Bot, 12.0f, 0.0f, 1, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KartTest, PlayerTurnsRightAtOneHundredEightyDegreesPerSecond) {
    MakePath({{0, 0, 0}, {0, 0, 50}, {50, 0, 50}}, true, "Road");
    KartScript* kart = MakeKart(KartScript::ControlType::Player);
    runner_.Step();
    Arrange(kart, {}, {}, 0.5f);
    platform::InputScript::SetAxis("Horizontal", 1.0f);
    runner_.Step(5);
    EXPECT_FLOAT_EQ(kart->_turnAxis, 1.0f);
    // Five frames of 0.02 s make 0.1 s, and 180 × 0.1 = 18 degrees.
    EXPECT_NEAR(kart->transform()->eulerAngles().y, 18.0f, 1e-3f);
}

TEST_F(KartTest, FallenKartIsLiftedAboveItsNearestWaypointKeepingItsVelocity) {
    MakePath({{0, 0, 0}, {0, 0, 50}, {50, 0, 50}}, true, "Road");
    KartScript* kart = MakeKart(KartScript::ControlType::Player);
    runner_.Step();
    // Waypoint 1 at (0, 0, 50) is the nearest, so x and z should jump there while the height is
    // set anew.
    Arrange(kart, {2, -16, 45}, {0, -3, 0}, 0.5f);
    runner_.Step();
    EXPECT_EQ(kart->_closestNode->Number, 1);
    const Vector3 at = kart->transform()->position();
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    // The lift puts the kart 5 above the waypoint, and the same frame's physics step moves it down
    // by 3 × 0.02, to 4.94.
    EXPECT_NEAR(at.y, 5.0f - 3.0f * 0.02f, 1e-3f);
    EXPECT_NEAR(at.z, 50.0f, 1e-4f);
    EXPECT_NEAR(Velocity(kart).y, -3.0f, 1e-4f);
}

TEST_F(KartTest, KartAboveTheRespawnDepthIsLeftAlone) {
    MakePath({{0, 0, 0}, {0, 0, 50}, {50, 0, 50}}, true, "Road");
    KartScript* kart = MakeKart(KartScript::ControlType::Player);
    runner_.Step();
    // At -14 the kart stays, while the test above has it lifted at -16, so the limit lies between
    // the two.
    Arrange(kart, {2, -14, 45}, {}, 0.5f);
    runner_.Step();
    EXPECT_NEAR(kart->transform()->position().y, -14.0f, 1e-4f);
}

TEST_F(KartTest, NearestWaypointTiesGoToTheEarlierOne) {
    SplineFormer* road = MakePath({{0, 0, 0}, {10, 0, 0}, {5, 0, 30}}, true, "Road");
    KartScript* kart = MakeKart(KartScript::ControlType::Player, {5, 0, 0});
    // The kart is 5 units from both waypoint 0 and waypoint 1, so only the order decides.
    runner_.Step();
    EXPECT_EQ(kart->GetClosest(), road->WaypointsModule->Waypoints()[0]);
    kart->transform()->SetPosition({5.001f, 0, 0});
    // GetClosest measures from the current position when called; no frame is needed after the
    // move. Now waypoint 1 is nearer, at 4.999 against 5.001.
    EXPECT_EQ(kart->GetClosest(), road->WaypointsModule->Waypoints()[1]);
}

// The pitch is the share of the maximum speed times 8, above 3 as well (a kart near its top speed).
class KartPitch : public KartTest, public ::testing::WithParamInterface<float> {};

TEST_P(KartPitch, EnginePitchFollowsTheShareOfTheMaximumSpeed) {
    MakePath({{0, 0, 0}, {0, 0, 50}, {50, 0, 50}}, true, "Road");
    KartScript* kart = MakeKart(KartScript::ControlType::Player);
    // Added before the first frame, so the kart finds its engine sound when it starts.
    auto* engine = kart->gameObject()->AddComponent<platform::AudioSource>();
    runner_.Step();
    const float speed = GetParam();
    Arrange(kart, {}, {0, 0, speed}, 0.5f);
    runner_.Step();
    // The first 8 is the player's maximum speed and the second the pitch factor, so a speed of 6
    // gives 0.75 × 8 = 6.
    EXPECT_NEAR(engine->pitch(), speed / 8.0f * 8.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, KartPitch, ::testing::Values(2.0f, 6.0f, 8.0f));

// Without a road there is nothing to drive along: the kart neither moves nor turns nor reads a
// waypoint when it falls, and one line names the road it looked for.
struct NoRoadCase {
    const char* name;
    // True builds a road and then empties it; false leaves the scene with no road at all.
    bool roadWithoutWaypoints;
    const char* logged;
};
void PrintTo(const NoRoadCase& c, std::ostream* os) { *os << c.name; }


class KartWithoutRoad : public KartTest, public ::testing::WithParamInterface<NoRoadCase> {};

TEST_P(KartWithoutRoad, DoesNothingAndSaysSoOnce) {
    const NoRoadCase c = GetParam();
    // Capturing begins before the kart exists, so a message logged while it starts is counted too.
    platform::LogCapture log;
    if (c.roadWithoutWaypoints) {
        SplineFormer* road = MakePath({{0, 0, 0}, {0, 0, 10}}, true, "Road");
        road->WaypointsModule->Enabled = false;
        // Recalculating with the module switched off is what leaves the road without waypoints.
        road->WaypointsModule->RecalculateWaypoints(*road);
    }
    // A height of -20 is below the depth at which a kart is lifted, so the fall rule is exercised
    // with no waypoint to go to.
    KartScript* kart = MakeKart(KartScript::ControlType::Player, {0, -20, 0});
    kart->_turnAxis = 1.0f;
    platform::InputScript::SetAxis("Vertical", 1.0f);
    // Ten frames with steering and throttle applied would show both a movement and a message
    // repeated on each frame.
    runner_.Step(10);
    EXPECT_EQ(Velocity(kart), Vector3::zero());
    EXPECT_EQ(kart->transform()->position(), Vector3(0, -20, 0));
    EXPECT_EQ(kart->transform()->rotation(), Quaternion::identity());
    EXPECT_EQ(log.Count("\"Road\""), 1);
    EXPECT_TRUE(log.Contains(c.logged));
}

INSTANTIATE_TEST_SUITE_P(Table, KartWithoutRoad,
                         ::testing::Values(NoRoadCase{"NoObjectNamedRoad", false, "no scene object named \"Road\""},
                                           NoRoadCase{"RoadWithoutWaypoints", true, "has no waypoints"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
