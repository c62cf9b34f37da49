#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/race/VehicleControl.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/GameObject.h"
#include "tests/support/ShippedCatalogue.h"

/// Every car template of the catalogue, which the handling tests run over.
inline const std::vector<std::string>& CarTemplates() {
    static const std::vector<std::string> templates = ShippedTemplates(VehicleKind::Car);
    return templates;
}

/// Every rideable bike template of the catalogue, likewise.
inline const std::vector<std::string>& BikeTemplates() {
    static const std::vector<std::string> templates = ShippedTemplates(VehicleKind::Bike);
    return templates;
}

/// A flat test ground (its top at y = 0, long along +z) with boxes a test adds (walls, ramps,
/// cones) and one car from a template, driven through touch demands. One frame is one physics
/// step.
struct HandlingRig {
    static constexpr float kStep = 0.02f;
    platform::HeadlessRunner runner{{}, kStep};
    nlohmann::json objects = nlohmann::json::array();
    VehicleControl* car = nullptr;

    /// The ground is laid in tiles: a wheel's short ray misses one huge box now and then.
    HandlingRig() {
        for (int tile = 0; tile < kGroundTiles; ++tile) {
            AddBox("Ground" + std::to_string(tile), platform::Vector3(0.0f, -0.5f, kTile * (static_cast<float>(tile) - 1.0f)),
                   platform::Vector3(2.0f * kTile, 1.0f, kTile));
        }
    }
    static constexpr float kTile = 200.0f;
    static constexpr int kGroundTiles = 8;

    /// A box of `size` centred at `position`, turned by `euler` degrees: static, or loose with a
    /// `mass` (kg). Returns its name.
    std::string AddBox(const std::string& name, platform::Vector3 position, platform::Vector3 size,
                       platform::Vector3 euler = platform::Vector3::zero(), float mass = 0.0f) {
        nlohmann::json components = {{{"type", "BoxCollider"}}};
        if (mass > 0.0f) components.push_back({{"type", "Rigidbody"}, {"fields", {{"mass", mass}}}});
        objects.push_back({{"name", name},
                           {"tag", "street"},
                           {"position", {position.x, position.y, position.z}},
                           {"euler", {euler.x, euler.y, euler.z}},
                           {"scale", {size.x, size.y, size.z}},
                           {"components", components}});
        return name;
    }

    /// Loads the scene with the car at `start`, heading `yaw` degrees from +z, and lets it settle.
    bool Load(const std::string& carTemplate, platform::Vector3 start = platform::Vector3(0.0f, 1.0f, 0.0f),
              float yaw = 0.0f) {
        nlohmann::json scene = {{"name", "handling_rig"}, {"objects", objects}};
        scene["objects"].push_back({{"template", carTemplate},
                                    {"name", "Car"},
                                    {"position", {start.x, start.y, start.z}},
                                    {"euler", {0.0f, yaw, 0.0f}}});
        if (!runner.scenes().RunSceneData(scene, "handling_rig")) return false;
        platform::GameObject* object = platform::GameObject::Find("Car");
        car = object ? object->GetComponent<VehicleControl>() : nullptr;
        if (!car || car->wheels.size() < 2) return false;
        car->activeControl = true;
        car->controlMode = ControlMode::touch;
        runner.RunFor(1.5f);  // on its springs, past the gearbox's start lock-out
        return true;
    }

    platform::Rigidbody& Body() const { return *car->GetComponent<platform::Rigidbody>(); }
    platform::Transform& Pose() const { return *car->transform(); }
    double Now() { return runner.engine().clock().time; }

    /// Height of the lowest wheel's bottom above the ground's top.
    float LowestWheel() const {
        float lowest = std::numeric_limits<float>::max();
        for (const WheelComponent& w : car->wheels) {
            platform::Vector3 centre;
            platform::Quaternion rotation;
            w.collider->GetWorldPose(centre, rotation);
            lowest = std::min(lowest, centre.y - w.collider->radius);
        }
        return lowest;
    }
    /// Angle between the car's up and the world's up, degrees.
    float TiltDegrees() const {
        const float up = std::clamp(Pose().up().y, -1.0f, 1.0f);
        return std::acos(up) * 180.0f / 3.14159265f;
    }
    int GroundedWheels() const {
        return static_cast<int>(std::count_if(car->wheels.begin(), car->wheels.end(),
                                              [](const WheelComponent& w) { return w.collider->isGrounded(); }));
    }

    /// Full throttle, steering straight, until the car passes `speed` (the controller's units);
    /// false when it does not in time, or runs off the end of the ground first (falling, it would
    /// gain the speed it could not reach on its wheels).
    bool AccelerateTo(float speed, float maxSeconds) {
        car->demands.accelFwd = 1.0f;
        car->demands.steerAmount = 0.0f;
        const auto fell = [&] { return Pose().position().y < -1.0f; };
        return runner.RunUntil([&] { return car->speed > speed || fell(); }, maxSeconds) && !fell();
    }
};
