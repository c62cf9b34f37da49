/*
 * Checks how the world curvature changes over time and reaches the shaders, and how the camera is
 * set up for it. A helper builds a controller with known targets, the runner advances a fixed-step
 * clock, and the results are read back from global shader values, the controller or the camera.
 * The last test looks at the recorded frame instead, to compare the field of view used for culling
 * with the one used for drawing.
 */
#include <gtest/gtest.h>

#include "game/race/CurveController.h"
#include "game/race/cullFixer.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace platform;

namespace {

// The two end values differ so that a mix-up of X and Y would show. A frame blends by speed times
// frame time: at 0.1 s, speed 100 gives 10, enough to land on the target, while speed 2 gives 0.2.
CurveController* MakeController(float speed, bool canUpdate = true) {
    GameObject* object = GameObject::Create("Curve", nullptr);
    object->SetActive(false);  // fields are set before creation, as scene data would
    auto* controller = object->AddComponent<CurveController>();
    controller->EndX = 0.001f;
    controller->EndY = 0.002f;
    controller->TimeToChange = 5.0f;
    controller->SpeedToChange = speed;
    controller->Distance = 30.0f;
    controller->canUpdate = canUpdate;
    object->SetActive(true);
    return controller;
}

TEST(CurveControllerTest, TargetsFlipOnTheirTimers) {
    HeadlessRunner runner{{}, 0.1f};
    CurveController* controller = MakeController(100.0f);  // jumps straight to the target each frame
    EXPECT_EQ(CurveController::Static.get(), controller);
    struct Expect {
        float atSeconds;
        float x;
        float y;
    };
    // Y changes sign every 5 s, starting negative, and X every 20 s, starting positive. By 41 s Y
    // has flipped eight times and X twice, so both are back at their first signs.
    for (const Expect e : {Expect{2.0f, 0.001f, -0.002f}, Expect{7.0f, 0.001f, 0.002f}, Expect{12.0f, 0.001f, -0.002f},
                           Expect{19.5f, 0.001f, 0.002f}, Expect{21.0f, -0.001f, -0.002f}, Expect{41.0f, 0.001f, -0.002f}}) {
        // RunFor takes a duration, so the table's absolute times are turned into the time left
        // from the current clock.
        runner.RunFor(e.atSeconds - static_cast<float>(runner.engine().clock().time));
        EXPECT_EQ(Shader::GetGlobalFloat("_CurvatureX"), e.x) << e.atSeconds;
        EXPECT_EQ(Shader::GetGlobalFloat("_CurvatureY"), e.y) << e.atSeconds;
        EXPECT_EQ(Shader::GetGlobalFloat("_Dist"), 30.0f);
    }
}

// With updates off the shaders get the targets themselves, 0.001 and -0.002, and not the
// controller's own curve, which stays at its start value. That start is checked only as a range
// from -0.002 to 0.002.
TEST(CurveControllerTest, WithoutUpdatesTheShadersKeepTheCreationTargets) {
    HeadlessRunner runner{{}, 0.1f};
    CurveController* controller = MakeController(1.0f, false);
    runner.RunFor(3.0f);
    EXPECT_EQ(Shader::GetGlobalFloat("_CurvatureX"), 0.001f);
    EXPECT_EQ(Shader::GetGlobalFloat("_CurvatureY"), -0.002f);
    EXPECT_GE(controller->startX, -0.002f);
    EXPECT_LE(controller->startX, 0.002f);
    EXPECT_EQ(controller->curveX(), controller->startX);  // never blended
}

TEST(CurveControllerTest, CurvatureChasesTheTargetAtItsRate) {
    HeadlessRunner runner{{}, 0.1f};
    CurveController* controller = MakeController(2.0f);
    // The start value has to be read before the step changes it. If it were 0.001, the step would
    // cover a fifth of the -0.003 gap and give 0.0004.
    const float startY = controller->curveY();
    runner.Step();
    EXPECT_NEAR(controller->curveY(), startY + (-0.002f - startY) * 0.2f, 1e-9f);
}

TEST(CurveControllerTest, CameraRollSettlesAtTwoThousandDegreesPerCurve) {
    HeadlessRunner runner{{}, 0.1f};
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>();
    MakeController(100.0f);
    runner.Step(3);
    const float roll = cameraObject->transform()->localEulerAngles().z;
    EXPECT_NEAR(roll, 2.0f, 1e-2f);  // 0.001 x 2000
}

TEST(CullFixerTest, CullsWideAndDrawsWithTheStartFieldOfView) {
    HeadlessRunner runner;
    auto& render = runner.engine().GetOrAddSystem<RenderSystem>();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 50.0f;
    cameraObject->AddComponent<cullFixer>();
    // The first frame lets cullFixer take 50 as the start field of view, so the change to 70 must
    // come after it.
    runner.Step();
    camera->fieldOfView = 70.0f;  // a speed effect changing it later does not reach the image
    runner.Step();
    ASSERT_EQ(render.lastFrame().size(), 1u);
    EXPECT_EQ(render.lastFrame()[0].cullFieldOfView, 179.0f);
    EXPECT_EQ(render.lastFrame()[0].drawFieldOfView, 50.0f);
}

}  // namespace
