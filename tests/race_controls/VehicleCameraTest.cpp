/*
 * Checks how the vehicle camera spawns a vehicle, passes demands on to it, draws its gauges and
 * follows it. One fixture builds a complete level from JSON and lets the camera spawn a real car;
 * the other puts the camera behind a bare object that the test moves itself, so that no physics
 * blurs the geometry. What gets spawned depends on the stored preferences, which therefore have to
 * be set before the scene runs. Many tests write straight into the controller's fields and refresh
 * the display without a frame in between, because a physics step would recompute some of those
 * values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "game/keys/ProgressKeys.h"
#include "game/race/CarSwitch.h"
#include "game/race/VehicleCamera.h"
#include "game/race/VehicleControl.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

using namespace platform;

namespace {

// Frame and physics step have the same length, so RunFor(1.0f) means 50 of each.
constexpr float kStep = 0.02f;

/// A flat ground, a start point turned 30 degrees, HUD widgets and a camera whose
/// `VehicleCamera` spawns the template car (one frame per physics step).
class CameraOnCar : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Use(PreferenceStore::OpenInMemory()); }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    // Stores the car index first, since the camera reads it when the scene starts. Returns false
    // if the scene did not run or holds no camera.
    bool Load(int currentCar = 0, nlohmann::json cameraFields = nlohmann::json::object()) {
        PlayerPrefs::SetInt("Current_Car", currentCar);
        return LoadWithPrefs(std::move(cameraFields));
    }
    /// The scene as `Load` makes it, with the preferences as the test left them; the camera spawns
    /// car 0's template unless `cameraFields` names its own.
    bool LoadWithPrefs(nlohmann::json cameraFields) {
        // The names given to the camera here are the ids of objects in the scene below. Renaming
        // one side without the other breaks the link. The parameter is a copy, so the caller's
        // JSON stays as it was.
        cameraFields["StartPoint"] = "start";
        // Only an absent key gets the default. An empty list passed on purpose stays empty, which
        // is how a test asks for a level without cars.
        if (!cameraFields.contains("Car_prefab")) cameraFields["Car_prefab"] = {{{"template", "templates/cars/car0.json"}}};
        cameraFields["CarUI"] = {{"tachometerNeedle", "needle"}, {"barShiftGUI", "bar"}, {"speedText", "speed"}, {"GearText", "gear"}};
        cameraFields["Race_info_Panel"] = "info";
        // The ground box is 1 high and centred at y -0.5, so its top lies at exactly 0 and the
        // start point 0.6 above it.
        const nlohmann::json scene = {
            {"objects",
             {{{"name", "Ground"}, {"position", {0, -0.5, 0}}, {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {400, 1, 400}}}}}}}},
              {{"id", "start"}, {"name", "Start"}, {"position", {3, 0.6, 4}}, {"euler", {0, 30, 0}}},
              {{"id", "info"}, {"name", "Race Info"}},
              {{"id", "needle"}, {"name", "Needle"}, {"components", {{{"type", "Image"}}}}},
              {{"id", "bar"}, {"name", "Bar"}, {"components", {{{"type", "Image"}}}}},
              {{"id", "speed"}, {"name", "Speed"}, {"components", {{{"type", "Text"}}}}},
              {{"id", "gear"}, {"name", "Gear"}, {"components", {{{"type", "Text"}}}}},
              {{"name", "Camera"},
               {"components", {{{"type", "Camera"}}, {{"type", "VehicleCamera"}, {"fields", cameraFields}}}}}}}};
        if (!runner.scenes().RunSceneData(scene, "camera test")) return false;
        camera = runner.scene().FindObjectOfType<VehicleCamera>();
        // Gives the camera its first frame, after which target, vehicle and widgets are ready for
        // the test.
        runner.Step();
        return camera != nullptr;
    }

    // For visible labels that are known to exist, as the result of Find is used without a check.
    Text& Label(const std::string& name) { return *GameObject::Find(name)->GetComponent<Text>(); }
    /// A root object by name, active or not.
    GameObject* Root(const std::string& name) {
        // Walks the root list because Find does not return inactive objects, and the info panel is
        // hidden as soon as the level starts.
        for (GameObject* root : runner.scene().GetRootGameObjects()) {
            if (root->name == name) return root;
        }
        return nullptr;
    }

    HeadlessRunner runner{{}, kStep};
    VehicleCamera* camera = nullptr;
};

TEST_F(CameraOnCar, LevelStartSpawnsTheCurrentCarAtTheStartPointAndHidesTheInfoPanel) {
    ASSERT_TRUE(Load());
    ASSERT_NE(camera->target.get(), nullptr);
    ASSERT_NE(camera->vehicle(), nullptr);
    EXPECT_EQ(camera->vehicle()->gameObject(), camera->target.get());
    // One physics step has already acted on the car, so its pose is compared with a small
    // tolerance rather than exactly.
    EXPECT_NEAR(camera->target->transform()->eulerAngles().y, 30.0f, 0.5f);
    EXPECT_NEAR(camera->target->transform()->position().x, 3.0f, 0.05f);
    EXPECT_NEAR(camera->target->transform()->position().z, 4.0f, 0.05f);
    // The car's own camera mounts, in its cycling order.
    const auto& mounts = camera->vehicle()->carSetting.cameraSwitchView;
    ASSERT_EQ(camera->cameraSwitchView.size(), mounts.size());
    for (size_t i = 0; i < mounts.size(); ++i) EXPECT_EQ(camera->cameraSwitchView[i], mounts[i]);
    EXPECT_FALSE(Root("Race Info")->activeSelf());
    camera->Show_Race_Info_Panel();
    EXPECT_TRUE(Root("Race Info")->activeSelf());
    camera->Hide_Race_Info_Panel_okbtn();
    EXPECT_FALSE(Root("Race Info")->activeSelf());
}

TEST_F(CameraOnCar, TheSpawnedCarTakesTheButtonsDemandsAsItIs) {
    ASSERT_TRUE(Load());
    // Nothing in a level switches the car on: the template itself is touch-driven and active.
    EXPECT_EQ(camera->vehicle()->controlMode, ControlMode::touch);
    EXPECT_TRUE(camera->vehicle()->activeControl);
    // One call is enough for the two seconds that follow: the demand stays stored on the
    // controller until something else writes it.
    camera->CarAccelForward(1.0f);
    runner.RunFor(2.0f);
    EXPECT_GT(camera->vehicle()->speed, 20.0f);
}

TEST_F(CameraOnCar, ALevelWithoutCarTemplatesLeavesNoVehicleAndTheButtonsDoNothing) {
    // With nothing spawned there is no vehicle to pass demands to. The operations must cope with
    // that, and a reset without a car must not start the cool-down either.
    ASSERT_TRUE(Load(0, {{"Car_prefab", nlohmann::json::array()}}));
    EXPECT_EQ(camera->target.get(), nullptr);
    EXPECT_EQ(runner.scene().FindObjectOfType<VehicleControl>(), nullptr);
    const Vector3 before = camera->transform()->position();
    camera->CarAccelForward(1.0f);
    camera->RestCar();
    runner.Step(10);
    EXPECT_EQ(camera->resetCoolDown(), 0.0f);
    EXPECT_EQ(camera->transform()->position(), before);
}

TEST_F(CameraOnCar, ButtonOperationsStoreTheirValuesOnTheController) {
    ASSERT_TRUE(Load());
    VehicleControl& car = *camera->vehicle();
    // The three amounts differ from one another, so a value stored in the wrong field would show.
    // No frame runs in between: the calls write to the controller at once.
    camera->CarAccelForward(0.75f);
    camera->CarAccelBack(-0.5f);
    camera->CarSteer(-0.25f);
    camera->CarHandBrake(true);
    camera->CarShift(true);
    EXPECT_EQ(car.demands.accelFwd, 0.75f);
    EXPECT_EQ(car.demands.accelBack, -0.5f);
    EXPECT_EQ(car.demands.steerAmount, -0.25f);
    EXPECT_TRUE(car.demands.brake);
    EXPECT_TRUE(car.demands.shift);
    camera->CarHandBrake(false);
    camera->CarShift(false);
    EXPECT_FALSE(car.demands.brake);
    EXPECT_FALSE(car.demands.shift);
}

TEST_F(CameraOnCar, GearLabelTextAndColourFollowTheGearbox) {
    ASSERT_TRUE(Load());
    VehicleControl& car = *camera->vehicle();
    const Color green{0, 1, 0, 1}, red{1, 0, 0, 1}, white{1, 1, 1, 1};
    struct Case {
        bool automatic;
        bool neutral;
        int gear;
        float speed;
        std::string text;
        Color color;
    };
    // With the automatic gearbox the speed decides: up to 1 the label shows N, above it R for gear
    // 0 or else the gear number. With the manual one the neutral flag decides and the speed is
    // ignored.
    const Case cases[] = {
        {true, false, 0, 30.0f, "R", red},     // reverse gear while moving
        {true, false, 3, 0.5f, "N", white},    // standing still in any gear
        {true, false, 3, 40.0f, "3", green},
        {true, false, 1, 1.0f, "N", white},    // exactly 1 is not moving
        {true, true, 2, 20.0f, "2", green},    // the neutral flag means nothing to the automatic
        {false, true, 2, 80.0f, "N", white},   // manual in neutral, whatever the speed
        {false, true, 0, 0.0f, "N", white},
        {false, false, 0, 0.0f, "R", red},
        {false, false, 4, 0.0f, "4", green},
    };
    for (const Case& c : cases) {
        car.carSetting.automaticGear = c.automatic;
        car.gearbox.NeutralGear = c.neutral;
        car.gearbox.currentGear = c.gear;
        car.speed = c.speed;
        // Called directly instead of through a frame, so the controller gets no chance to replace
        // the values just set.
        camera->ShowCarUI();
        const Text& gear = Label("Gear");
        EXPECT_EQ(gear.text, c.text) << "automatic " << c.automatic << ", neutral " << c.neutral << ", gear " << c.gear << ", speed " << c.speed;
        EXPECT_EQ(gear.color, c.color) << "automatic " << c.automatic << ", gear " << c.gear << ", speed " << c.speed;
    }
}

TEST_F(CameraOnCar, SpeedLabelCutsTowardZero) {
    ASSERT_TRUE(Load());
    VehicleControl& car = *camera->vehicle();
    // The fraction is dropped, not rounded or floored: 219.999 shows 219 where rounding would give
    // 220, and -3.7 shows -3 where flooring would give -4.
    const std::pair<float, std::string> cases[] = {{57.9f, "57"}, {0.0f, "0"}, {0.99f, "0"}, {-3.7f, "-3"}, {219.999f, "219"}, {100.0f, "100"}};
    for (const auto& [speed, shown] : cases) {
        car.speed = speed;
        camera->ShowCarUI();
        EXPECT_EQ(Label("Speed").text, shown) << speed;
    }
}

TEST_F(CameraOnCar, NeedleAngleIsClampedAndTurnsTheNeedle) {
    ASSERT_TRUE(Load());
    VehicleControl& car = *camera->vehicle();
    Transform& needle = *GameObject::Find("Needle")->transform();
    // The angle is rpm / 20 - 175, kept between -180 and 90. So 2000 gives 100 - 175 = -75, 10000
    // gives 325 and is cut to 90, and -200 gives -185 and is raised to -180.
    const std::pair<float, float> cases[] = {{0.0f, -175.0f}, {3500.0f, 0.0f}, {5300.0f, 90.0f}, {10000.0f, 90.0f}, {-200.0f, -180.0f}, {2000.0f, -75.0f}};
    for (const auto& [rpm, angle] : cases) {
        car.engine.motorRPM = rpm;
        camera->ShowCarUI();
        EXPECT_NEAR(camera->needleAngle(), angle, 1e-4f) << rpm;
        // The needle turns by minus the angle about z, nothing else.
        const Quaternion expected = Quaternion::Euler(0.0f, 0.0f, -angle);
        // A quaternion and its negative describe the same rotation, so the absolute value of the
        // dot product is compared; 1 means equal.
        EXPECT_GT(std::fabs(Quaternion::Dot(needle.rotation(), expected)), 0.99999f) << rpm;
    }
}

TEST_F(CameraOnCar, ShiftBarScalesAcrossWithTheBoostReserve) {
    ASSERT_TRUE(Load());
    VehicleControl& car = *camera->vehicle();
    Transform& bar = *GameObject::Find("Bar")->transform();
    for (const float reserve : {0.0f, 37.5f, 100.0f}) {
        car.boost.powerShift = reserve;
        camera->ShowCarUI();
        // A full reserve is 100, so 37.5 scales the bar to 0.375 of its width. The other two axes
        // must stay at 1.
        EXPECT_EQ(bar.localScale(), Vector3(reserve / 100.0f, 1.0f, 1.0f)) << reserve;
    }
}

TEST_F(CameraOnCar, FieldOfViewWidensWithSpeedBetweenSixtyAndNinety) {
    ASSERT_TRUE(Load());
    VehicleControl& car = *camera->vehicle();
    car.activeControl = false;
    Camera& view = *camera->GetComponent<Camera>();
    // The view opens by one degree per 10 units of speed, starting at 60: 150 gives 75 and 300
    // gives 90. A speed of 450 would give 105 and is held at 90, and -40 would give 56 and is held
    // at 60.
    const std::pair<float, float> cases[] = {{0.0f, 60.0f}, {150.0f, 75.0f}, {300.0f, 90.0f}, {450.0f, 90.0f}, {-40.0f, 60.0f}};
    for (const auto& [speed, degrees] : cases) {
        // The controller recomputes its speed in each physics step; a frame without one keeps the value.
        runner.SetFrameSeconds(0.001f);
        car.speed = speed;
        runner.Step();
        EXPECT_NEAR(view.fieldOfView, degrees, 1e-4f) << speed;
    }
}

TEST_F(CameraOnCar, ResetLiftsAndStraightensThenCoolsDownForTwoSeconds) {
    ASSERT_TRUE(Load());
    runner.RunFor(1.0f);  // settled on its wheels
    Rigidbody& body = *camera->target->GetComponent<Rigidbody>();
    // Tip the car onto its side.
    body.MoveRotation(Quaternion::Euler(0.0f, 30.0f, 80.0f));
    runner.Step();
    // Read before the reset, because this is the heading the car is to be turned to and the camera
    // goes on moving afterwards.
    const float cameraYaw = camera->transform()->eulerAngles().y;
    camera->RestCar();
    EXPECT_EQ(camera->resetCoolDown(), VehicleCamera::kResetCoolDown);
    // The cool-down starts within the call, but the new pose and the upward push are only checked
    // after a physics step.
    runner.Step();
    const Vector3 upright = camera->target->transform()->eulerAngles();
    // Euler angles may come back as 359.9 instead of -0.1. DeltaAngle gives the signed short way,
    // so both count as nearly level.
    EXPECT_LT(std::fabs(Mathf::DeltaAngle(0.0f, upright.z)), 1.0f);
    EXPECT_LT(std::fabs(Mathf::DeltaAngle(0.0f, upright.x)), 1.0f);
    EXPECT_LT(std::fabs(Mathf::DeltaAngle(cameraYaw, upright.y)), 1.0f) << "the camera's heading, not the car's";
    EXPECT_GT(body.velocity().y, 5.0f) << "pushed upward";

    runner.RunFor(1.0f);
    body.MoveRotation(Quaternion::Euler(0.0f, 0.0f, 80.0f));
    runner.Step();
    camera->RestCar();  // one second later: ignored
    // The cool-down started at 2 s, and one frame, one second and another frame have passed, which
    // leaves about 0.96. An accepted reset would have put it back to 2.
    EXPECT_GT(camera->resetCoolDown(), 0.0f);
    EXPECT_LT(camera->resetCoolDown(), 1.0f);
    runner.Step();
    EXPECT_GT(std::fabs(Mathf::DeltaAngle(0.0f, camera->target->transform()->eulerAngles().z)), 30.0f) << "still tipped";

    // About 0.94 s are left at this point, so a full second overshoots. The counter has to stop at
    // 0 and not go negative.
    runner.RunFor(1.0f);
    EXPECT_EQ(camera->resetCoolDown(), 0.0f) << "counted back to exactly 0";
    camera->RestCar();
    EXPECT_EQ(camera->resetCoolDown(), VehicleCamera::kResetCoolDown);
}

// A car that spun as it rolled over faces elsewhere than the chase camera, which trails its turn:
// the reset turns it to where the player looks, the camera's heading.
class ResetHeading : public CameraOnCar, public ::testing::WithParamInterface<float> {};

TEST_P(ResetHeading, TheResetCarFacesTheCamerasHeadingNotItsOwn) {
    ASSERT_TRUE(Load());
    runner.RunFor(1.0f);  // settled, the camera behind it at the start point's 30 degrees
    const float carYaw = GetParam();
    camera->target->GetComponent<Rigidbody>()->MoveRotation(Quaternion::Euler(0.0f, carYaw, 80.0f));
    runner.Step();
    // Makes sure that the car really faces the wanted way after the tipping step, since the
    // comparison below rests on it.
    ASSERT_LT(std::fabs(Mathf::DeltaAngle(carYaw, camera->target->transform()->eulerAngles().y)), 1.0f);
    const float cameraYaw = camera->transform()->eulerAngles().y;
    // If car and camera faced nearly the same way, the test could not tell whose heading the reset
    // took.
    ASSERT_GT(std::fabs(Mathf::DeltaAngle(carYaw, cameraYaw)), 45.0f) << "the camera has not caught up yet";
    camera->RestCar();
    runner.Step();
    const Vector3 upright = camera->target->transform()->eulerAngles();
    EXPECT_LT(std::fabs(Mathf::DeltaAngle(cameraYaw, upright.y)), 1.0f)
        << "car was at " << carYaw << ", camera at " << cameraYaw << ", reset to " << upright.y;
    EXPECT_LT(std::fabs(Mathf::DeltaAngle(0.0f, upright.z)), 1.0f);
}

// Seen from the start heading of 30 degrees these are a quarter turn to one side, a half turn and
// a quarter turn to the other side, all well above the 45 degrees the test requires.
INSTANTIATE_TEST_SUITE_P(CarHeadings, ResetHeading, ::testing::Values(120.0f, 210.0f, 300.0f));

TEST_F(CameraOnCar, CameraSwitchCyclesThroughTheMountsAndBack) {
    ASSERT_TRUE(Load());
    ASSERT_EQ(camera->cameraSwitchView.size(), 2u);
    // With two mounts there are three views: 0 for the chase view and 1 and 2 for the mounts.
    // After the last one the count wraps to 0.
    const int expected[] = {1, 2, 0, 1, 2};
    for (const int view : expected) {
        camera->CameraSwitch();
        EXPECT_EQ(camera->Switch, view);
    }
    // Without mounts the cycle has a single member, so switching from 0 must lead back to 0 and
    // not to a mount that does not exist.
    camera->cameraSwitchView.clear();
    camera->Switch = 0;
    camera->CameraSwitch();
    EXPECT_EQ(camera->Switch, 0) << "no mounts: the chase view stays";
}

TEST_F(CameraOnCar, AFixedMountPlacesTheCameraAndBlendsItsRotation) {
    ASSERT_TRUE(Load());
    camera->CameraSwitch();
    // View numbers start at 1 for mounts because 0 is the chase view, so view 1 uses entry 0 of
    // the list.
    GameObject& mount = *camera->cameraSwitchView[0];
    // The position must match in every frame, while the rotation only closes a tenth of the gap
    // each time. After 60 frames 0.9^60, about 0.0018, of it is left: 0.32 degrees even if the gap
    // had been 180.
    for (int i = 0; i < 60; ++i) {
        runner.Step();
        EXPECT_LT(Vector3::Distance(camera->transform()->position(), mount.transform()->position()), 1e-3f);
    }
    // min(1, 5 × 0.02) = 0.1 of the way each frame: after 60 frames within a fraction of a degree.
    EXPECT_LT(Quaternion::Angle(camera->transform()->rotation(), mount.transform()->rotation()), 0.5f);
}

/// The chase view on a scripted object (no controller): position and turn set by the test.
class ChaseCamera : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        car = GameObject::Create("Scripted Car");
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->AddComponent<Camera>();
        camera = cameraObject->AddComponent<VehicleCamera>();
        // The target is assigned by hand and carries no vehicle controller. Following needs only
        // its transform, so the exact pose in every frame is up to the test.
        camera->target = car;
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    Vector3 LookPoint() const { return car->transform()->position() + Vector3(0.0f, camera->height, 0.0f); }

    HeadlessRunner runner{{}, kStep};
    GameObject* car = nullptr;
    VehicleCamera* camera = nullptr;
};

TEST_F(ChaseCamera, FollowsATurningClimbingCarWithoutEverRolling) {
    // One frame with the car at rest lets the camera take up its place before the motion begins.
    runner.Step();
    for (int i = 0; i < 300; ++i) {
        const float t = static_cast<float>(i) * kStep;
        // The car climbs, swings by up to 70 degrees and rolls by up to 15 degrees for six
        // seconds. Its roll must not carry over into the view.
        car->transform()->SetPositionAndRotation({10.0f * std::sin(t), 0.5f * t, 12.0f * t},
                                                 Quaternion::Euler(-8.0f * std::sin(t), 70.0f * std::sin(0.7f * t), 15.0f * std::sin(1.3f * t)));
        runner.Step();
        const Vector3 euler = camera->transform()->eulerAngles();
        EXPECT_LT(std::fabs(Mathf::DeltaAngle(0.0f, euler.z)), 1e-3f) << "frame " << i;
        // Nothing blocks the view: always the full distance behind the look point, looking at it.
        const Vector3 offset = camera->transform()->position() - LookPoint();
        EXPECT_NEAR(offset.magnitude(), camera->distance, 1e-3f) << "frame " << i;
        // A dot product above 0.9999 means that the view direction is within about 0.8 degrees of
        // the look point.
        EXPECT_GT(Vector3::Dot(camera->transform()->forward(), -offset.normalized()), 0.9999f) << "frame " << i;
    }
}

TEST_F(ChaseCamera, SettlesBehindAndAboveTheCar) {
    car->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    runner.RunFor(3.0f);
    const Vector3 euler = camera->transform()->eulerAngles();
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, euler.y), 90.0f, 0.05f);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, euler.x), camera->Angle, 0.05f);
    const Vector3 position = camera->transform()->position();
    // Yaw 90 faces +x, so behind is towards -x. The default distance is 5, and a view tilted down
    // by less than about 37 degrees keeps more than 4 of it horizontal.
    EXPECT_LT(position.x, -4.0f) << "behind a car that faces +x";
    EXPECT_GT(position.y, camera->height) << "above the look point";
}

TEST_F(ChaseCamera, TurnsTheShortWayAcrossNorth) {
    // From 350 to 10 degrees the short way is 20 degrees through north and the long way is 340.
    // The camera first settles at 350 so that the turn starts from a known heading.
    car->transform()->SetRotation(Quaternion::Euler(0.0f, 350.0f, 0.0f));
    runner.RunFor(3.0f);
    car->transform()->SetRotation(Quaternion::Euler(0.0f, 10.0f, 0.0f));
    float smallest = 360.0f;
    for (int i = 0; i < 150; ++i) {
        runner.Step();
        const float yaw = camera->transform()->eulerAngles().y;
        EXPECT_TRUE(yaw >= 349.9f || yaw <= 10.1f) << "frame " << i << " yaw " << yaw << " swung the long way";
        // Keeps the closest approach over all frames, to show that the camera does arrive and does
        // not just stay within the permitted band.
        smallest = std::min(smallest, std::fabs(Mathf::DeltaAngle(yaw, 10.0f)));
    }
    EXPECT_LT(smallest, 0.05f);
}

TEST_F(ChaseCamera, AWallOnAMaskedLayerPullsTheCameraIn) {
    car->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    camera->Angle = 0.0f;  // straight behind, so the wall's distance is along the view
    // A wall 2 units behind the look point, across the line of sight.
    GameObject* wall = GameObject::Create("Wall");
    // The box is 0.5 thick, so with its centre at -2.25 the face towards the car lies at exactly
    // -2. The unturned car faces +z and the camera stands on the -z side.
    wall->transform()->SetPosition({0.0f, camera->height, -2.0f - 0.25f});
    wall->AddComponent<BoxCollider>()->size = {10.0f, 10.0f, 0.5f};
    wall->layer = LayerMask::NameToLayer("Water");

    struct Case {
        int mask;
        float expectedDistance;
    };
    // An empty mask or one without the wall's layer leaves the full distance of 5. A mask that
    // contains the layer stops the camera at the wall's face, 2 away.
    const Case cases[] = {{0, 5.0f}, {LayerMask::GetMask({"Default"}), 5.0f}, {LayerMask::GetMask({"Water"}), 2.0f}, {LayerMask::AllLayers, 2.0f}};
    for (const Case& c : cases) {
        camera->lineOfSightMask = c.mask;
        runner.RunFor(0.5f);
        EXPECT_NEAR(Vector3::Distance(camera->transform()->position(), LookPoint()), c.expectedDistance, 1e-3f) << "mask " << c.mask;
    }
}

TEST_F(ChaseCamera, AMissingTargetLeavesTheCameraWhereItIs) {
    camera->target = nullptr;
    camera->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    runner.Step(5);
    EXPECT_EQ(camera->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
    car->transform()->SetPosition({50.0f, 0.0f, 0.0f});
    camera->target = car;
    // One frame is enough to regain the full distance although the car has moved 50 units: the
    // camera is placed relative to its target, not flown there.
    runner.Step();
    EXPECT_NEAR(Vector3::Distance(camera->transform()->position(), LookPoint()), camera->distance, 1e-3f);
    // The target now refers to a destroyed object and must count as missing. The fixture's own car
    // pointer is dead as well, so LookPoint() must not be called from here on.
    GameObject::DestroyImmediate(car);
    const Vector3 last = camera->transform()->position();
    runner.Step(3);
    EXPECT_EQ(camera->transform()->position(), last);
}

/// Two ready-placed template cars and a camera handed between them.
TEST_F(CameraOnCar, CarSwitchDrivesOneCarAndSwitchesTheOthersOff) {
    ASSERT_TRUE(Load(5));  // no spawned car
    GameObject* template0 = runner.scenes().templates().Load("templates/cars/car0.json");
    GameObject* first = GameObject::Instantiate(template0, {-5.0f, 0.6f, 0.0f}, Quaternion::identity());
    GameObject* second = GameObject::Instantiate(template0, {5.0f, 0.6f, 0.0f}, Quaternion::identity());
    auto* carSwitch = GameObject::Create("Switch")->AddComponent<CarSwitch>();
    carSwitch->Cars = {first, second};
    carSwitch->MyCamera = camera->gameObject();
    runner.Step();

    // Set to something other than 0 so that the return to the chase view can be seen.
    camera->Switch = 2;
    carSwitch->CurrentCarActive(1);
    EXPECT_EQ(camera->target.get(), second);
    EXPECT_EQ(camera->Switch, 0);
    EXPECT_EQ(camera->cameraSwitchView, second->GetComponent<VehicleControl>()->carSetting.cameraSwitchView);
    EXPECT_FALSE(first->GetComponent<VehicleControl>()->activeControl);
    EXPECT_TRUE(second->GetComponent<VehicleControl>()->activeControl);

    // The target changes within the call, but the camera finds the matching controller only in its
    // next frame.
    runner.Step();
    EXPECT_EQ(camera->vehicle(), second->GetComponent<VehicleControl>()) << "the controller is looked up again every frame";

    carSwitch->CurrentCarActive(0);
    EXPECT_EQ(camera->target.get(), first);
    EXPECT_TRUE(first->GetComponent<VehicleControl>()->activeControl);
    EXPECT_FALSE(second->GetComponent<VehicleControl>()->activeControl);

    camera->Switch = 1;
    // Index 2 is one past the two cars. No car matches, so both are switched off, while target and
    // view stay as they were.
    carSwitch->CurrentCarActive(2);  // outside the list
    EXPECT_EQ(camera->target.get(), first) << "camera unchanged";
    EXPECT_EQ(camera->Switch, 1);
    EXPECT_FALSE(first->GetComponent<VehicleControl>()->activeControl);
    EXPECT_FALSE(second->GetComponent<VehicleControl>()->activeControl);
}

TEST_F(CameraOnCar, ResetAfterACarSwitchLiftsTheCarInView) {
    ASSERT_TRUE(Load());
    GameObject* spawned = camera->target.get();
    GameObject* other = GameObject::Instantiate(spawned, {8.0f, 0.6f, 0.0f}, Quaternion::identity());
    auto* carSwitch = GameObject::Create("Switch")->AddComponent<CarSwitch>();
    carSwitch->Cars = {spawned, other};
    carSwitch->MyCamera = camera->gameObject();
    runner.RunFor(1.0f);
    carSwitch->CurrentCarActive(1);
    // The reset acts on the controller found in the latest frame. Without this step it could still
    // lift the car that was in view before the switch.
    runner.Step();
    camera->RestCar();
    runner.Step();
    EXPECT_GT(other->GetComponent<Rigidbody>()->velocity().y, 5.0f);
    EXPECT_LT(std::fabs(spawned->GetComponent<Rigidbody>()->velocity().y), 1.0f);
}

struct SpawnCase {
    const char* name;
    // A plain function pointer, so the lambdas in the list below must not capture anything.
    void (*choose)();  // the player's choices, in order, before the level starts
    const char* spawned;
};

class LevelSpawn : public CameraOnCar, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(LevelSpawn, TheShowroomChosenFromLastDecidesWhatTheLevelSpawns) {
    // Runs before the level is loaded, since the stored choice is read as the level starts. SetUp
    // has already put the in-memory store in place to receive it.
    GetParam().choose();
    const nlohmann::json cars = {{{"template", "templates/cars/car0.json"}}, {{"template", "templates/cars/car1.json"}}};
    const nlohmann::json bikes = {{{"template", "templates/bikes/bike0.json"}}, {{"template", "templates/bikes/bike1.json"}}};
    ASSERT_TRUE(LoadWithPrefs({{"Car_prefab", cars}, {"Bike_prefab", bikes}}));
    ASSERT_NE(camera->target.get(), nullptr);
    EXPECT_EQ(camera->target->name, GetParam().spawned);
    ASSERT_NE(camera->vehicle(), nullptr) << "rides on the vehicle controller";
    EXPECT_EQ(runner.scene().FindObjectsOfType<VehicleControl>().size(), 1u) << "one vehicle, not one of each";
}

// The car and the bike index are stored separately, and the later choice decides which list is
// used. With car 1 and then bike 0 chosen, bike 0 is spawned: index 0 is a real choice and not a
// sign that no bike was picked. A reset leads back to the first car.
INSTANTIATE_TEST_SUITE_P(
    Choices, LevelSpawn,
    ::testing::Values(SpawnCase{"NoChoiceYet", [] {}, "Hatchback"},
                      SpawnCase{"CarChosenLast", [] { Progress::ChooseBike(1); Progress::ChooseCar(1); }, "Pickup"},
                      SpawnCase{"BikeChosenLast", [] { Progress::ChooseCar(1); Progress::ChooseBike(1); }, "Dirt Bike"},
                      SpawnCase{"FirstBikeWithAnotherCarCurrent", [] { Progress::ChooseCar(1); Progress::ChooseBike(0); }, "Street Bike"},
                      SpawnCase{"ProgressResetAfterABike", [] { Progress::ChooseBike(1); Progress::Reset(2); }, "Hatchback"}),
    [](const ::testing::TestParamInfo<SpawnCase>& info) { return std::string(info.param.name); });

struct StoredIndexCase {
    const char* name;
    bool bike;      // the bike showroom was chosen from last
    int32_t stored; // the index the store holds (it can hold anything)
    const char* spawned;
};

// GoogleTest finds this function by its name and argument type and prints the case name in
// messages instead of the raw bytes of the struct.
void PrintTo(const StoredIndexCase& c, std::ostream* os) { *os << c.name; }

class StoredIndexOutOfRange : public CameraOnCar, public ::testing::WithParamInterface<StoredIndexCase> {};

TEST_P(StoredIndexOutOfRange, TheLevelStartsWithVehicleZeroAndSaysSo) {
    const StoredIndexCase& c = GetParam();
    // Choosing a bike first marks bikes as the latest choice; the index it stores is then
    // overwritten with the one under test. The car cases need no choice because cars are the
    // default.
    if (c.bike) Progress::ChooseBike(1);
    const char* key = c.bike ? ProgressKeys::CurrentBike : ProgressKeys::CurrentCar;
    PlayerPrefs::SetInt(key, c.stored);
    const nlohmann::json cars = {{{"template", "templates/cars/car0.json"}}, {{"template", "templates/cars/car1.json"}}};
    const nlohmann::json bikes = {{{"template", "templates/bikes/bike0.json"}}, {{"template", "templates/bikes/bike1.json"}}};
    // Must exist before the level loads, as the message is written during the load.
    LogCapture log;
    ASSERT_TRUE(LoadWithPrefs({{"Car_prefab", cars}, {"Bike_prefab", bikes}}));
    ASSERT_NE(camera->target.get(), nullptr) << "a vehicle to drive";
    EXPECT_EQ(camera->target->name, c.spawned);
    EXPECT_EQ(runner.scene().FindObjectsOfType<VehicleControl>().size(), 1u);
    EXPECT_EQ(log.Count("\"" + std::string(key) + "\""), 1) << "one line names the key";
    // The number may appear only once in the captured log, so another message with the same digits
    // would fail this check too.
    EXPECT_EQ(log.Count(std::to_string(c.stored)), 1) << "and the value it holds";
    // The fallback applies to this level only. Writing 0 back would replace the stored choice
    // without the player having made one.
    EXPECT_EQ(PlayerPrefs::GetInt(key), c.stored) << "the store is left as it was until the player chooses";
}

// Both lists have two entries, so 0 and 1 are valid and 2 is the first index past the end. The
// negative and the largest 32-bit value cover both ends of what the store can hold.
INSTANTIATE_TEST_SUITE_P(
    Stored, StoredIndexOutOfRange,
    ::testing::Values(StoredIndexCase{"CarSix", false, 6, "Hatchback"}, StoredIndexCase{"CarJustPastTheList", false, 2, "Hatchback"},
                      StoredIndexCase{"CarMinusOne", false, -1, "Hatchback"},
                      StoredIndexCase{"CarLargest", false, 2147483647, "Hatchback"},
                      StoredIndexCase{"BikeTwo", true, 2, "Street Bike"}, StoredIndexCase{"BikeMinusOne", true, -1, "Street Bike"}),
    [](const ::testing::TestParamInfo<StoredIndexCase>& info) { return std::string(info.param.name); });

}  // namespace
