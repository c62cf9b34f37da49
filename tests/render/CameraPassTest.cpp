/*
 * Checks what RenderSystem does in one frame: which cameras run, in what order their callbacks
 * come, which renderers survive culling and when behaviours are asked for guide shapes. The test
 * behaviours append to one shared call log or count their own calls, and each test builds a small
 * scene, runs runner.Step() and then reads that record or the passes in lastFrame(). Nothing is
 * drawn or culled until Step runs, so changes to cameras and objects have to come before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/HeadlessRunner.h"
#include "platform/input/InputScript.h"
#include "platform/render/Gizmos.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitive.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SkyLook.h"
#include "platform/scene/TypeBinder.h"
#include "tests/support/TestTypes.h"

using namespace platform;

namespace {

// The log outlives a single test because it is a function-local static, so SetUp clears it;
// otherwise one test's calls would show up in the next one's comparison.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

/// Widens the camera's view while culling and puts it back for drawing, noting every call and
/// the field of view it saw.
class WideCull : public Behaviour {
    CURVED_COMPONENT(WideCull, Behaviour)
    float cullAngle = 179.0f;
    float drawAngle = 60.0f;
    void OnPreCull() override {
        Calls().push_back(name() + ".PreCull");
        GetComponent<Camera>()->fieldOfView = cullAngle;
    }
    void OnPreRender() override {
        Calls().push_back(name() + ".PreRender");
        GetComponent<Camera>()->fieldOfView = drawAngle;
    }
    void OnGUI() override { Calls().push_back(name() + ".GUI"); }
};

/// Draw callbacks on an object without a camera: it must get OnGUI only.
class Bystander : public Behaviour {
    CURVED_COMPONENT(Bystander, Behaviour)
    void OnPreCull() override { Calls().push_back("Bystander.PreCull"); }
    void OnPreRender() override { Calls().push_back("Bystander.PreRender"); }
    void OnGUI() override { Calls().push_back("Bystander.GUI"); }
};

class CameraPass : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes<WideCull, Bystander>();
        Calls().clear();
        render = &runner.engine().AddSystem<RenderSystem>();
    }
    // WideCull sits on the same object as the camera because its callbacks fetch the Camera
    // through GetComponent and write to its field of view.
    Camera* MakeCamera(const std::string& name, float depth) {
        GameObject* object = GameObject::Create(name);
        auto* camera = object->AddComponent<Camera>();
        camera->depth = depth;
        object->AddComponent<WideCull>();
        return camera;
    }
    static GameObject* Sphere(Vector3 position) {
        GameObject* sphere = CreatePrimitive(PrimitiveType::Sphere);
        sphere->transform()->SetPosition(position);
        return sphere;
    }
    // Looks for the object's own MeshRenderer pointer in the list of renderers the pass kept after
    // culling.
    static bool Sees(const RenderSystem::CameraPass& pass, GameObject* object) {
        const auto* renderer = object->GetComponent<MeshRenderer>();
        return std::find(pass.visible.begin(), pass.visible.end(), renderer) != pass.visible.end();
    }
    HeadlessRunner runner;
    RenderSystem* render = nullptr;
};

TEST_F(CameraPass, EachCameraInDepthOrderRunsPreCullThenPreRenderThenGuiComesLast) {
    MakeCamera("Late", 5.0f);
    MakeCamera("Early", -1.0f);
    GameObject::Create("Other")->AddComponent<Bystander>();
    runner.Step();
    // Late is created first but has the higher depth, so its camera runs second. Each camera
    // finishes PreCull and PreRender before the next one starts. The GUI calls follow after both
    // cameras and come in creation order, not depth order: Late, Early, Bystander.
    const std::vector<std::string> expected = {"Early.PreCull", "Early.PreRender", "Late.PreCull", "Late.PreRender",
                                               "Late.GUI",      "Early.GUI",       "Bystander.GUI"};
    EXPECT_EQ(Calls(), expected);
    ASSERT_EQ(render->lastFrame().size(), 2u);
    EXPECT_EQ(render->lastFrame()[0].camera->name(), "Early");
}

TEST_F(CameraPass, CullingUsesTheFieldOfViewSetBeforeCullAndDrawingTheOneRestored) {
    Camera* camera = MakeCamera("Main", 0.0f);
    GameObject* ahead = Sphere({0, 0, 20});
    GameObject* wideLeft = Sphere({-30, 0, 5});  // 80° off the axis: only a very wide view holds it
    GameObject* behind = Sphere({0, 0, -20});
    runner.Step();
    const RenderSystem::CameraPass& pass = render->lastFrame().at(0);
    EXPECT_EQ(pass.cullFieldOfView, 179.0f);
    EXPECT_EQ(pass.drawFieldOfView, 60.0f);
    EXPECT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_TRUE(Sees(pass, ahead));
    EXPECT_TRUE(Sees(pass, wideLeft));
    EXPECT_FALSE(Sees(pass, behind));

    // Narrowing the culling angle to 60° leaves about 46° to each side on a 16:9 screen, or
    // roughly 5 m at 5 m ahead, so the sphere 30 m to the left drops out.
    camera->GetComponent<WideCull>()->cullAngle = 60.0f;
    runner.Step();
    EXPECT_TRUE(Sees(render->lastFrame().at(0), ahead));
    EXPECT_FALSE(Sees(render->lastFrame().at(0), wideLeft));
}

TEST_F(CameraPass, CullingDropsDisabledInactiveAndOutOfRangeRenderers) {
    Camera* camera = MakeCamera("Main", 0.0f);
    camera->GetComponent<WideCull>()->SetEnabled(false);
    camera->farClipPlane = 100.0f;
    // The spheres have a radius of 0.5 m. This one's centre lies before the near plane at 0.3 m,
    // but it reaches to 0.7 m. The next spans 99.9 to 100.9 m and so crosses the far plane at 100
    // m, while the one at 101 m starts at 100.5 m and is dropped.
    GameObject* near = Sphere({0, 0, 0.2f});    // its radius reaches past the near plane
    GameObject* far = Sphere({0, 0, 100.4f});   // its near side is just inside the far plane
    GameObject* beyond = Sphere({0, 0, 101});
    // This sphere and the next stand well inside the view, so only their switches can hide them:
    // one on the renderer, the other on the whole object.
    GameObject* switchedOff = Sphere({0, 0, 10});
    switchedOff->GetComponent<MeshRenderer>()->enabled = false;
    GameObject* inactive = Sphere({0, 1, 10});
    inactive->SetActive(false);
    runner.Step();
    const RenderSystem::CameraPass& pass = render->lastFrame().at(0);
    EXPECT_TRUE(Sees(pass, near));
    EXPECT_TRUE(Sees(pass, far));
    EXPECT_FALSE(Sees(pass, beyond));
    EXPECT_FALSE(Sees(pass, switchedOff));
    EXPECT_FALSE(Sees(pass, inactive));
}

TEST_F(CameraPass, NothingWhollyPastTheFogsEndIsDrawnAndWithoutASkyTheFarPlaneHolds) {
    Camera* camera = MakeCamera("Main", 0.0f);
    camera->GetComponent<WideCull>()->SetEnabled(false);
    camera->farClipPlane = 1000.0f;
    GameObject* inTheFog = Sphere({0, 0, 300.4f});  // its near side just short of the fog's end
    GameObject* pastTheFog = Sphere({0, 0, 301});
    // The fog's end is compared with the depth along the view axis. A test on straight-line
    // distance would drop this sphere, which is more than 300 m from the eye.
    GameObject* sideways = Sphere({150, 0, 270});   // 306 m away, but only 270 m ahead: kept
    runner.Step();
    EXPECT_TRUE(Sees(render->lastFrame().at(0), pastTheFog)) << "no sky, no fog: the far plane decides";

    SkyLook* sky = GameObject::Create("Sky")->AddComponent<SkyLook>();
    sky->fogStart = 100.0f;
    sky->fogEnd = 300.0f;
    runner.Step();
    const RenderSystem::CameraPass& pass = render->lastFrame().at(0);
    EXPECT_TRUE(Sees(pass, inTheFog));
    EXPECT_FALSE(Sees(pass, pastTheFog));
    EXPECT_TRUE(Sees(pass, sideways));
}

TEST_F(CameraPass, DisabledCamerasAndTheirBehavioursAreSkipped) {
    Camera* camera = MakeCamera("Off", 0.0f);
    camera->SetEnabled(false);
    runner.Step();
    EXPECT_TRUE(render->lastFrame().empty());
    // Switching off the camera stops PreCull and PreRender, but WideCull itself is still enabled
    // and so keeps its OnGUI call.
    EXPECT_EQ(Calls(), std::vector<std::string>{"Off.GUI"});
}

}  // namespace

namespace {

/// Draws one guide line from its object when asked.
class GuideLine : public Behaviour {
    CURVED_COMPONENT(GuideLine, Behaviour)
    int calls = 0;
    void OnDrawGizmos() override {
        ++calls;
        Gizmos::DrawLine(transform()->position(), transform()->position() + Vector3::up());
    }
};

TEST_F(CameraPass, GuidesAreAskedForOnlyInTheDebugViewWhichF1Toggles) {
    RegisterTestTypes<GuideLine>();
    MakeCamera("Main", 0.0f);
    auto* guide = GameObject::Create("Guide")->AddComponent<GuideLine>();
    runner.Step();
    EXPECT_EQ(guide->calls, 0);
    // The key goes down before the step and up after it, so each tap is one press seen by exactly
    // one frame.
    const auto tapF1 = [&] {
        InputScript::PressKey(KeyCode::F1);
        runner.Step();
        InputScript::ReleaseKey(KeyCode::F1);
    };
    tapF1();
    EXPECT_TRUE(render->showGizmos);
    // The frame that sees the press already asks for guides, so the toggle takes effect before the
    // guides are collected.
    EXPECT_EQ(guide->calls, 1);
    EXPECT_TRUE(Gizmos::recorded().empty()) << "the renderer took the frame's shapes";
    // A frame without a new press leaves the debug view on, so the count goes on rising.
    runner.Step();
    EXPECT_EQ(guide->calls, 2);
    tapF1();
    EXPECT_FALSE(render->showGizmos);
    // The second tap switches the view off before that same frame asks, so the count stays at 2.
    EXPECT_EQ(guide->calls, 2);
}

}  // namespace

namespace {

// The scene has no camera and the engine is not playing, yet the guide is asked once per step.
// Disabling the behaviour ends that, and the count stays at 1.
TEST(GuideView, EditModeStillAsksEveryActiveBehaviourForGuides) {
    RegisterTestTypes<GuideLine>();
    HeadlessRunner runner(EngineOptions{.playing = false});
    auto& render = runner.engine().AddSystem<RenderSystem>();
    render.showGizmos = true;
    auto* guide = GameObject::Create("Guide")->AddComponent<GuideLine>();
    runner.Step();
    EXPECT_EQ(guide->calls, 1);
    guide->SetEnabled(false);
    runner.Step();
    EXPECT_EQ(guide->calls, 1);
}

}  // namespace
