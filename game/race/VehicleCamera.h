#pragma once

#include <optional>
#include <vector>

#include "game/keys/ProgressKeys.h"

#include "game/race/CarUIClass.h"
#include "game/race/VehicleReset.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
class GameObject;
class Rigidbody;
}  // namespace platform

class VehicleControl;

/// The level's camera: creates the player's chosen car or bike (the showroom chosen from last) at
/// the start point, follows it with a
/// smoothed chase view (pulled in when a wall blocks the view) or one of the car's fixed mounts,
/// refreshes the driving HUD, and carries the operations the on-screen driving buttons call.
class VehicleCamera : public platform::Behaviour {
    CURVED_COMPONENT(VehicleCamera, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<VehicleCamera>& b);

    /// Seconds after an accepted reset during which further resets are ignored.
    static constexpr float kResetCoolDown = kVehicleResetCoolDown;

    platform::Ref<platform::GameObject> Race_info_Panel;
    /// The HUD button that opens the race info: shown only where there is such a panel, and
    /// hidden with the rest of the HUD when the race ends.
    platform::Ref<platform::GameObject> Race_info_Button;
    platform::Ref<platform::GameObject> StartPoint;
    /// The HUD's shift buttons: shown only when the settings choose the manual gearbox.
    platform::Ref<platform::GameObject> gearButtons;
    std::vector<platform::Ref<platform::GameObject>> Car_prefab;
    /// The rideable bikes, by "Current_Bike", spawned when the bike showroom was chosen from last.
    std::vector<platform::Ref<platform::GameObject>> Bike_prefab;
    platform::Ref<platform::GameObject> target;
    float smooth = 0.3f;
    float distance = 5.0f;
    float height = 1.0f;
    float Angle = 20.0f;
    /// The chase view behind a bike: a narrow bike would be a sliver at a car's distance.
    float bikeDistance = 4.6f;
    float bikeHeight = 0.3f;
    std::vector<platform::Ref<platform::GameObject>> cameraSwitchView;
    int lineOfSightMask = 0;
    CarUIClass CarUI;
    int Switch = 0;

    void Start() override;
    void Update() override;

    void CarAccelForward(float amount);
    void CarAccelBack(float amount);
    void CarSteer(float amount);
    void CarHandBrake(bool HBrakeing);
    void CarShift(bool Shifting);
    /// One gear up or down by hand (the manual gearbox's shift buttons).
    void CarShiftUp();
    void CarShiftDown();
    void RestCar();
    void CameraSwitch();
    void PoliceLightSwitch() {}
    /// The run is over (the finish was reached): from now on the pedals, hand brake and boost
    /// are ignored and the vehicle brakes to a stop by itself; steering still answers.
    void StopTheCar();
    bool stopping() const { return stopping_; }
    void Show_Race_Info_Panel();
    void Hide_Race_Info_Panel_okbtn();

    /// Refreshes the tachometer needle, gear label, speed label and shift-boost bar.
    void ShowCarUI();

    /// Our own: when set, every level spawns this vehicle instead of the player's choice (a replay
    /// rides the vehicle it was recorded with). Process-wide, like the steering axis.
    static std::optional<ChosenVehicle> spawnOverride;

    float resetCoolDown() const { return restTime; }
    float needleAngle() const { return thisAngle; }
    VehicleControl* vehicle() const { return carScript.get(); }

private:
    void FollowMount(const platform::GameObject& mount, float dt);
    void FollowChase(float dt);
    /// How far behind `lookPoint` along `direction` the chase camera can sit with a clear view.
    float AdjustLineOfSight(platform::Vector3 lookPoint, platform::Vector3 direction) const;
    void BrakeToAStop();

    float yVelocity = 0.0f;
    float xVelocity = 0.0f;
    int gearst = 0;
    float thisAngle = -150.0f;
    float restTime = 0.0f;
    bool stopping_ = false;
    platform::Ref<platform::Rigidbody> myRigidbody;
    platform::Ref<VehicleControl> carScript;
};
