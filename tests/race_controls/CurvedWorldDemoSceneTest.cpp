/*
 * Runs the demo scene from its JSON file and drives it with scripted touches, from finger to wheel
 * to car. Each touch change is followed by a step so that the frame can process it. The wheel
 * publishes its result in a static axis, which the car then adds to its heading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/race/CarExample.h"
#include "game/race/SteeringWheel.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/input/InputScript.h"
#include "platform/render/Shader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace platform;

TEST(CurvedWorldDemoScene, TouchesOnTheWheelSteerTheCarAndTheWorldBends) {
    HeadlessRunner runner{{}, 0.02f};
    std::ifstream file(CURVED_CONTENT_DIR "/scenes/curved_world_demo.json");
    ASSERT_TRUE(runner.scenes().RunSceneData(nlohmann::json::parse(file), "curved_world_demo"));
    // The axis is static, so a value left by an earlier test would otherwise carry over.
    SteeringWheel::axis = 0.0f;
    runner.Step();
    EXPECT_EQ(Shader::GetGlobalFloat("_Dist"), 30.0f);
    // The wheel is anchored 200 px from the bottom-left corner: grab at its top, drag a quarter turn clockwise.
    InputScript::BeginTouch(0, {200, 300});
    runner.Step();
    for (int step = 1; step <= 9; ++step) {
        // Nine moves of 10 degrees end at (300, 200), a quarter turn, and the axis is half the
        // wheel's rotation: 90 / 2 = 45.
        const float radians = static_cast<float>(step) * 10.0f * 3.14159265f / 180.0f;
        InputScript::MoveTouch(0, {200 + 100 * std::sin(radians), 200 + 100 * std::cos(radians)});
        runner.Step();
    }
    EXPECT_NEAR(SteeringWheel::axis, 45.0f, 1e-2f);
    auto* car = GameObject::Find("Car")->GetComponent<CarExample>();
    const float heading = car->heading();
    // One 0.02 s frame holds one physics step, which turns the car by the whole axis value, 45
    // degrees.
    runner.Step();
    EXPECT_NEAR(car->heading() - heading, 45.0f, 1e-2f);
    InputScript::EndTouch(0);
    runner.RunFor(0.5f);
    EXPECT_EQ(SteeringWheel::axis, 0.0f);
}
