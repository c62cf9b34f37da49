#pragma once

#include <array>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/GameObject.h"

namespace platform {

// A plain four-wheeled box car: 1200 kg, 1.8 × 0.5 × 4 m, wheels of radius 0.35 with 0.3 m of
// travel at the corners. Its wheels touch ground whose top is at the chassis' y minus 0.67.
struct TestChassis {
    GameObject* root = nullptr;
    Rigidbody* body = nullptr;
    std::array<WheelCollider*, 4> wheels{};

    static constexpr float kRideHeight = 0.67f;

    static TestChassis Build(Vector3 position, Quaternion rotation = Quaternion::identity()) {
        TestChassis car;
        car.root = GameObject::Create("Chassis");
        car.root->transform()->SetPositionAndRotation(position, rotation);
        car.root->AddComponent<BoxCollider>()->size = {1.8f, 0.5f, 4.0f};
        car.body = car.root->AddComponent<Rigidbody>();
        car.body->mass = 1200.0f;
        const std::array<Vector3, 4> corners = {Vector3{-0.8f, -0.25f, 1.3f}, Vector3{0.8f, -0.25f, 1.3f},
                                                Vector3{-0.8f, -0.25f, -1.3f}, Vector3{0.8f, -0.25f, -1.3f}};
        for (size_t i = 0; i < corners.size(); ++i) {
            GameObject* wheel = GameObject::Create("Wheel");
            wheel->transform()->SetParent(car.root->transform(), false);
            WheelCollider* collider = wheel->AddComponent<WheelCollider>();
            collider->center = corners[i];
            collider->radius = 0.35f;
            collider->suspensionDistance = 0.3f;
            car.wheels[i] = collider;
        }
        return car;
    }

    // The game's own wheel settings: softer springs and curves far past the grip limit.
    void UseGameTyres() const {
        for (WheelCollider* wheel : wheels) {
            wheel->suspensionSpring.spring = 25000.0f;
            wheel->suspensionSpring.damper = 1500.0f;
            wheel->forwardFriction = {2.0f, 1.0f, 20.0f, 5000.0f, 2.0f};
            wheel->sidewaysFriction = {0.4f, 1.0f, 2.0f, 7500.0f, 2.0f};
        }
    }

    void SetMotorTorque(float torque) const {
        for (WheelCollider* wheel : wheels) wheel->motorTorque = torque;
    }
    void SetBrakeTorque(float torque) const {
        for (WheelCollider* wheel : wheels) wheel->brakeTorque = torque;
    }
};

}  // namespace platform
