/*
 * Loads a scene from JSON text and checks that physics components receive their field values,
 * nested structs included, and then behave accordingly when simulated. The scene is run through
 * the runner's scene manager, its objects are looked up by name, and their fields are compared
 * before any time passes. Only then is the world stepped, so the later checks show that the loaded
 * values reach the simulation too.
 */
#include <nlohmann/json.hpp>

#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/loading/SceneManager.h"
#include "tests/support/PhysicsFixture.h"

namespace platform {
namespace {

using SceneFileTest = PhysicsTest;

TEST_F(SceneFileTest, PhysicsComponentsReadTheirFieldsFromSceneData) {
    // The wheel sits on a child object while the Rigidbody is on its parent, which exercises the
    // lookup of the attached body. Some friction fields are left out on purpose of the comparison
    // with defaults below.
    const auto scene = nlohmann::json::parse(R"({"objects": [
        {"id": "ground", "name": "Ground", "position": [0, -0.5, 0],
         "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]},
        {"id": "ball", "name": "Ball", "position": [0, 3, 0],
         "components": [{"type": "SphereCollider", "fields": {"radius": 0.25}},
                        {"type": "Rigidbody", "fields": {"mass": 3, "drag": 0.5}}]},
        {"id": "cart", "name": "Cart", "position": [5, 3, 0],
         "components": [{"type": "Rigidbody", "fields": {"isKinematic": true}}],
         "children": [{"id": "wheel", "name": "Wheel", "components": [{"type": "WheelCollider", "fields": {
             "radius": 0.4, "suspensionSpring": {"spring": 20000, "damper": 1000, "targetPosition": 0.3},
             "sidewaysFriction": {"extremumSlip": 0.6, "asymptoteValue": 0.75, "stiffness": 2}}}]}]}]})");
    ASSERT_TRUE(runner.scenes().RunSceneData(scene, "physics scene"));
    GameObject* ball = GameObject::Find("Ball");
    // Fatal checks guard the pointers, since the lines after them dereference what was found.
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->GetComponent<Rigidbody>()->mass, 3.0f);
    EXPECT_EQ(ball->GetComponent<Rigidbody>()->drag, 0.5f);
    EXPECT_EQ(ball->GetComponent<SphereCollider>()->radius, 0.25f);
    GameObject* cart = GameObject::Find("Cart");
    ASSERT_NE(cart, nullptr);
    EXPECT_TRUE(cart->GetComponent<Rigidbody>()->isKinematic);
    const WheelCollider* wheel = cart->GetComponentInChildren<WheelCollider>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->radius, 0.4f);
    EXPECT_EQ(wheel->suspensionSpring.spring, 20000.0f);
    EXPECT_EQ(wheel->suspensionSpring.damper, 1000.0f);
    EXPECT_EQ(wheel->suspensionSpring.targetPosition, 0.3f);
    EXPECT_EQ(wheel->sidewaysFriction.extremumSlip, 0.6f);
    // The scene data does not mention extremumValue, so 1 is the default, kept although its
    // neighbours in the same struct were overwritten.
    EXPECT_EQ(wheel->sidewaysFriction.extremumValue, 1.0f);
    EXPECT_EQ(wheel->sidewaysFriction.asymptoteValue, 0.75f);
    EXPECT_EQ(wheel->sidewaysFriction.stiffness, 2.0f);
    EXPECT_EQ(wheel->attachedRigidbody(), cart->GetComponent<Rigidbody>());

    runner.RunFor(3.0f);
    // The ground's top is at y = 0, so the ball settles at its loaded radius of 0.25.
    EXPECT_NEAR(ball->transform()->position().y, 0.25f, 0.02f);
    // A kinematic body's wheel neither pushes it nor touches the ground.
    EXPECT_EQ(cart->transform()->position().y, 3.0f);
    EXPECT_FALSE(wheel->isGrounded());
}

}  // namespace
}  // namespace platform
