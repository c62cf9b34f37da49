/*
 * Puts the player's vehicle into the level and then, frame by frame, follows it, refreshes the HUD
 * and passes the driving buttons on to its controller. Start settles which vehicle is the target;
 * Update looks up that target's controller and body again before anything uses them. The buttons
 * only write demands or ask for a gear, and the vehicle acts on the demands in its own physics
 * steps. Once the stop has been ordered, a single flag shuts out the buttons except steering, and
 * the camera writes the braking demands itself.
 */
#include "game/race/VehicleCamera.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "game/catalogue/CatalogueLists.h"
#include "game/keys/ProgressKeys.h"
#include "game/keys/SceneNumbering.h"
#include "game/keys/SettingsKeys.h"
#include "game/race/VehicleControl.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/loading/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

void VehicleCamera::Bind(TypeBinder<VehicleCamera>& b) {
    b.Field("Race_info_Panel", &VehicleCamera::Race_info_Panel)
        .Field("Race_info_Button", &VehicleCamera::Race_info_Button)
        .Field("StartPoint", &VehicleCamera::StartPoint)
        .Field("gearButtons", &VehicleCamera::gearButtons)
        .Field("Car_prefab", &VehicleCamera::Car_prefab,
               [](const nlohmann::json& data, VehicleCamera& camera, ReadContext& context) {
                   CatalogueLists::ReadTemplates(data, camera.Car_prefab, context);
               })
        .Field("Bike_prefab", &VehicleCamera::Bike_prefab,
               [](const nlohmann::json& data, VehicleCamera& camera, ReadContext& context) {
                   CatalogueLists::ReadTemplates(data, camera.Bike_prefab, context);
               })
        .Field("target", &VehicleCamera::target)
        .Field("smooth", &VehicleCamera::smooth, 0, 100)
        .Field("distance", &VehicleCamera::distance, 0, 100)
        .Field("height", &VehicleCamera::height, -50, 50)
        .Field("Angle", &VehicleCamera::Angle, -90, 90)
        .Field("bikeDistance", &VehicleCamera::bikeDistance, 0, 100)
        .Field("bikeHeight", &VehicleCamera::bikeHeight, -50, 50)
        .Field("cameraSwitchView", &VehicleCamera::cameraSwitchView)
        .Field("lineOfSightMask", &VehicleCamera::lineOfSightMask, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
        .Field("CarUI", &VehicleCamera::CarUI)
        .Field("Switch", &VehicleCamera::Switch, 0, 100)
        .Method("CarAccelForward", &VehicleCamera::CarAccelForward)
        .Method("CarAccelBack", &VehicleCamera::CarAccelBack)
        .Method("CarSteer", &VehicleCamera::CarSteer)
        .Method("CarHandBrake", &VehicleCamera::CarHandBrake)
        .Method("CarShift", &VehicleCamera::CarShift)
        .Method("CarShiftUp", &VehicleCamera::CarShiftUp)
        .Method("CarShiftDown", &VehicleCamera::CarShiftDown)
        .Method("RestCar", &VehicleCamera::RestCar)
        .Method("CameraSwitch", &VehicleCamera::CameraSwitch)
        .Method("PoliceLightSwitch", &VehicleCamera::PoliceLightSwitch)
        .Method("Show_Race_Info_Panel", &VehicleCamera::Show_Race_Info_Panel)
        .Method("Hide_Race_Info_Panel_okbtn", &VehicleCamera::Hide_Race_Info_Panel_okbtn)
        .Method("ShowCarUI", &VehicleCamera::ShowCarUI)
        .Method("StopTheCar", &VehicleCamera::StopTheCar);
}

namespace {
const Color kGearForward{0.0f, 1.0f, 0.0f, 1.0f};
const Color kGearReverse{1.0f, 0.0f, 0.0f, 1.0f};
const Color kGearNeutral{1.0f, 1.0f, 1.0f, 1.0f};

void ShowGear(Text* label, const std::string& text, Color color) {
    if (!label) return;
    label->text = text;
    label->color = color;
}

/// The speed as the label shows it: whole units, cut toward zero.
std::string SpeedLabel(float speed) {
    // Converting a NaN, an infinity or a value too large for int is undefined in C++, so such
    // speeds read "0". An ordinary 87.9 reads "87".
    if (!std::isfinite(speed) || std::fabs(speed) >= 1e9f) return "0";
    return std::to_string(static_cast<int>(speed));
}
}  // namespace

std::optional<ChosenVehicle> VehicleCamera::spawnOverride;

void VehicleCamera::Start() {
    if (Race_info_Panel) Race_info_Panel->SetActive(false);
    if (Race_info_Button) Race_info_Button->SetActive(Race_info_Panel != nullptr);
    Progress::RecordLevelStarted(Scenes().GetActiveScene().buildIndex(), SceneNumbering::LevelCount(Scenes().buildList()));
    const ChosenVehicle chosen = spawnOverride ? *spawnOverride : Progress::Chosen();
    const bool bike = chosen.kind == VehicleKind::Bike;
    const auto& templates = bike ? Bike_prefab : Car_prefab;
    // The override's index is taken as it is, while the player's own goes through the range check
    // with the number of templates. The test below covers both: an index outside the list, or an
    // empty slot, spawns nothing and leaves `target` as the scene set it.
    const int index = spawnOverride ? chosen.index
                                    : Progress::VehicleInRange(bike ? ProgressKeys::CurrentBike : ProgressKeys::CurrentCar,
                                                               chosen.index, static_cast<int>(templates.size()));
    if (index >= 0 && static_cast<size_t>(index) < templates.size() && templates[static_cast<size_t>(index)]) {
        const Vector3 position = StartPoint ? StartPoint->transform()->position() : transform()->position();
        const Quaternion rotation = StartPoint ? StartPoint->transform()->rotation() : Quaternion::identity();
        target = GameObject::Instantiate(templates[static_cast<size_t>(index)].get(), position, rotation);
        if (bike) {
            // Overwrites the car values, so the chase view needs no bike case of its own later.
            distance = bikeDistance;
            height = bikeHeight;
        }
    }
    // A scene with ready-placed cars and no templates names its first car in `target` itself.
    const bool manual = Settings::ManualGearbox();
    if (gearButtons) gearButtons->SetActive(manual && target);
    if (!target) return;
    carScript = target->GetComponent<VehicleControl>();
    myRigidbody = target->GetComponent<Rigidbody>();
    // The manual gearbox starts in neutral (the car woke in the automatic one, out of neutral):
    // the player shifts into first.
    if (carScript && manual) {
        carScript->carSetting.automaticGear = false;
        carScript->gearbox.currentGear = 0;
        // Gear 0 is also reverse, so the flag is what makes it neutral; without it the label would
        // show "R".
        carScript->gearbox.NeutralGear = true;
    }
    // The mounts belong to the vehicle, so its list replaces the one the scene gave the camera.
    if (carScript) cameraSwitchView = carScript->carSetting.cameraSwitchView;
    // The player's starting view from the settings: a car's last mount is its hood view.
    if (Settings::StartView() == CameraView::Hood && !cameraSwitchView.empty()) Switch = static_cast<int>(cameraSwitchView.size());
}

void VehicleCamera::Update() {
    if (!target) return;
    carScript = target->GetComponent<VehicleControl>();
    // Looked up with the controller: a car switch changes the target, and a reset must lift the car in view.
    myRigidbody = target->GetComponent<Rigidbody>();

    if (Input::GetKeyDown(KeyCode::G)) RestCar();
    if (Input::GetKeyDown(KeyCode::R)) Scenes().LoadScene(Scenes().GetActiveScene().buildIndex());

    // Repeated each frame because the choice between foot brake and hand brake depends on the
    // present speed.
    if (stopping_) BrakeToAStop();

    const float dt = Time::deltaTime();
    // Lands on exactly 0, which RestCar tests for: with 0.01 s left and a frame of 0.02 s the wait
    // ends instead of going negative and blocking resets for good.
    if (restTime != 0.0f) restTime = std::fabs(restTime) <= dt ? 0.0f : restTime - dt;

    // A target without a controller (a scripted object) is still followed; there is just nothing to show.
    ShowCarUI();
    Camera* camera = GetComponent<Camera>();
    // The view widens with speed: 60 degrees at rest, 70 at speed 100, and no more than 90,
    // reached at 300.
    if (camera && carScript) camera->fieldOfView = Mathf::Clamp(carScript->speed / 10.0f + 60.0f, 60.0f, 90.0f);

    if (Input::GetKeyDown(KeyCode::C)) CameraSwitch();

    // 0 is the chase view and n is mount n - 1. If the chosen mount is gone or beyond the list,
    // the camera holds its place for this frame; it does not fall back to the chase view.
    if (Switch != 0) {
        const size_t mount = static_cast<size_t>(Switch - 1);
        if (mount < cameraSwitchView.size() && cameraSwitchView[mount]) FollowMount(*cameraSwitchView[mount], dt);
        return;
    }
    FollowChase(dt);
}

// The position is copied outright, so the camera never trails out of the car, while the rotation
// eases over and softens jolts. The share turned is capped at 1, reached when a frame lasts 0.2 s
// or longer, so a slow frame cannot overshoot.
void VehicleCamera::FollowMount(const GameObject& mount, float dt) {
    transform()->SetPosition(mount.transform()->position());
    transform()->SetRotation(Quaternion::Lerp(transform()->rotation(), mount.transform()->rotation(), std::min(1.0f, 5.0f * dt)));
}

// Smooths the angles, not the position: the camera first turns toward the car's heading, then is
// set back from the look point along its new line of sight. The rotation must therefore be written
// before `direction` is taken from it. The two velocity fields carry the damping from frame to
// frame, and roll stays 0 so the horizon is level even when the car leans.
void VehicleCamera::FollowChase(float dt) {
    const Vector3 current = transform()->eulerAngles();
    const Vector3 car = target->transform()->eulerAngles();
    const float pitch = Mathf::SmoothDampAngle(current.x, car.x + Angle, xVelocity, smooth, dt);
    const float yaw = Mathf::SmoothDampAngle(current.y, car.y, yVelocity, smooth, dt);
    transform()->SetEulerAngles({pitch, yaw, 0.0f});
    const Vector3 direction = transform()->rotation() * Vector3(0.0f, 0.0f, -1.0f);
    // The height is added along the world's up axis, so a car on its side is still viewed from a
    // point above it.
    const Vector3 lookPoint = target->transform()->position() + Vector3(0.0f, height, 0.0f);
    transform()->SetPosition(lookPoint + direction * AdjustLineOfSight(lookPoint, direction));
}

// Casts from the car outward, so the first thing hit is the nearest obstacle behind the car. With
// `distance` 5 and a wall at 3.2 the camera sits at 3.2; with nothing in the way it sits at the
// full 5.
float VehicleCamera::AdjustLineOfSight(Vector3 lookPoint, Vector3 direction) const {
    RaycastHit hit;
    if (Physics::Raycast(lookPoint, direction, hit, distance, lineOfSightMask)) return hit.distance;
    return distance;
}

void VehicleCamera::ShowCarUI() {
    if (!carScript) return;
    const VehicleControl& car = *carScript;
    gearst = car.gearbox.currentGear;
    if (Text* speed = CarUI.speedText.get()) speed->text = SpeedLabel(car.speed);

    Text* gear = CarUI.GearText.get();
    // The automatic gearbox shows "N" at a speed of 1 or less whatever gear is engaged; above
    // that, a gear below 1 means reverse.
    if (car.carSetting.automaticGear) {
        if (gearst >= 1 && car.speed > 1.0f) {
            ShowGear(gear, std::to_string(gearst), kGearForward);
        } else if (car.speed > 1.0f) {
            ShowGear(gear, "R", kGearReverse);
        } else {
            ShowGear(gear, "N", kGearNeutral);
        }
    } else if (car.gearbox.NeutralGear) {
        ShowGear(gear, "N", kGearNeutral);
    } else if (car.gearbox.currentGear == 0) {
        ShowGear(gear, "R", kGearReverse);
    } else {
        ShowGear(gear, std::to_string(gearst), kGearForward);
    }

    // Twenty rpm turn the needle by one degree: 1000 rpm gives -125, 3500 gives 0, and from 5300
    // upward it stays at 90. The sign is flipped when the image is rotated.
    thisAngle = Mathf::Clamp(car.engine.motorRPM / 20.0f - 175.0f, -180.0f, 90.0f);
    if (Image* needle = CarUI.tachometerNeedle.get()) needle->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, -thisAngle));
    // Energy from 0 to 100 becomes a width scale from 0 to 1, so 40 draws the bar at 0.4 of its
    // width.
    if (Image* bar = CarUI.barShiftGUI.get()) bar->transform()->SetLocalScale({car.boost.powerShift / 100.0f, 1.0f, 1.0f});
}

// The value stays in the demands until something writes it again. After StopTheCar the pedals are
// shut out here, or a held button would overwrite the braking demands.
void VehicleCamera::CarAccelForward(float amount) {
    if (carScript && !stopping_) carScript->demands.accelFwd = amount;
}

void VehicleCamera::CarAccelBack(float amount) {
    if (carScript && !stopping_) carScript->demands.accelBack = amount;
}

// Has no stopping test, so the driver can still steer while the car brakes.
void VehicleCamera::CarSteer(float amount) {
    if (carScript) carScript->demands.steerAmount = amount;
}

void VehicleCamera::CarHandBrake(bool HBrakeing) {
    if (carScript && !stopping_) carScript->demands.brake = HBrakeing;
}

void VehicleCamera::CarShift(bool Shifting) {
    if (carScript && !stopping_) carScript->demands.shift = Shifting;
}

void VehicleCamera::CarShiftUp() {
    if (carScript && !stopping_) carScript->ShiftUp();
}

void VehicleCamera::CarShiftDown() {
    if (carScript && !stopping_) carScript->ShiftDown();
}

void VehicleCamera::StopTheCar() {
    stopping_ = true;
    // Brakes at once, so a physics step that comes before the next Update already sees the new
    // demands.
    BrakeToAStop();
}

void VehicleCamera::BrakeToAStop() {
    if (!carScript) return;
    // The foot brake while rolling (all wheels), then the hand brake: the pedal held at a stand
    // would engage reverse and back the car away.
    constexpr float kRollingSpeed = 6.0f;
    // The limit is in the controller's speed unit, 2.7 times the body's speed, so 6 is about 2.2
    // units per second.
    const bool rolling = std::fabs(carScript->speed) > kRollingSpeed;
    carScript->demands.accelFwd = 0.0f;
    carScript->demands.accelBack = rolling ? -1.0f : 0.0f;
    carScript->demands.brake = !rolling;
    carScript->demands.shift = false;
}

// Ignored while the wait from the last reset runs or when there is no body to move. The heading
// passed on is the camera's yaw, not the car's, since the angles of an overturned car are a poor
// guide to where it was going.
void VehicleCamera::RestCar() {
    if (restTime != 0.0f || !myRigidbody) return;
    ResetVehicleUpright(*myRigidbody, transform()->eulerAngles().y);
    restTime = kResetCoolDown;
}

// Steps through the chase view and then each mount: with two mounts 0, 1, 2 and back to 0. Without
// mounts it stays at 0.
void VehicleCamera::CameraSwitch() {
    ++Switch;
    if (Switch > static_cast<int>(cameraSwitchView.size())) Switch = 0;
}

void VehicleCamera::Show_Race_Info_Panel() {
    if (Race_info_Panel) Race_info_Panel->SetActive(true);
}

void VehicleCamera::Hide_Race_Info_Panel_okbtn() {
    if (Race_info_Panel) Race_info_Panel->SetActive(false);
}
