#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/app/HeadlessRunner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace platform {

// One physics step of 0.02 s per frame.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { runner.SetFrameSeconds(0.02f); }

    // A box of `size`; dynamic with `mass` > 0, static otherwise.
    static GameObject* MakeBox(const std::string& name, Vector3 position, Vector3 size, float mass = 0.0f) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<BoxCollider>()->size = size;
        if (mass > 0.0f) object->AddComponent<Rigidbody>()->mass = mass;
        return object;
    }

    HeadlessRunner runner;
};

}  // namespace platform
