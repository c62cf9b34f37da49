#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/race/VehicleControl.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/loading/SceneFile.h"

/// The test track with its two cars, and a runway of 1.6 km behind the start for top speeds. One frame is one physics step (0.02 s), so a test can count
/// steps. The player car takes touch demands (set on its fields) so a test drives it without keys.
struct TestTrack {
    static constexpr float kStep = 0.02f;
    platform::HeadlessRunner runner{{}, kStep};
    VehicleControl* player = nullptr;
    VehicleControl* rival = nullptr;

    /// Loads the track with `playerTemplate` as the player's car.
    bool Load(const std::string& playerTemplate = "templates/cars/car0.json") {
        const std::string file = std::string(CURVED_CONTENT_DIR) + "/scenes/test_track.json";
        nlohmann::json scene = platform::ReadJsonFile(file, "test_track");
        for (nlohmann::json& object : scene["objects"]) {
            if (object.value("name", "") == "Player") object["template"] = playerTemplate;
        }
        if (!runner.scenes().RunSceneData(scene, "test_track")) return false;
        player = Car("Player");
        rival = Car("Rival");
        if (!player || !rival) return false;
        player->activeControl = true;
        player->controlMode = ControlMode::touch;
        return true;
    }

    VehicleControl* Car(const std::string& name) {
        platform::GameObject* object = platform::GameObject::Find(name);
        return object ? object->GetComponent<VehicleControl>() : nullptr;
    }

    platform::Rigidbody& Body(VehicleControl* car) const { return *car->GetComponent<platform::Rigidbody>(); }
    platform::Vector3 Position(VehicleControl* car) const { return car->transform()->position(); }

    /// Puts the car at rest at `position`, turned by `rotation`.
    void Place(VehicleControl* car, platform::Vector3 position, platform::Quaternion rotation) {
        platform::Rigidbody& body = Body(car);
        body.MovePosition(position);
        body.MoveRotation(rotation);
        body.SetVelocity(platform::Vector3::zero());
        body.SetAngularVelocity(platform::Vector3::zero());
    }

    /// Full throttle until the car passes `targetSpeed` (the controller's units); the seconds it
    /// took, or a negative value when it never got there within `maxSeconds`.
    float AccelerateTo(float targetSpeed, float maxSeconds) {
        player->demands.accelFwd = 1.0f;
        const double start = runner.engine().clock().time;
        if (!runner.RunUntil([&] { return player->speed > targetSpeed; }, maxSeconds)) return -1.0f;
        return static_cast<float>(runner.engine().clock().time - start);
    }
};
