/*
 * Runs one frame of drawing: it sorts the enabled cameras, gathers guide shapes if asked, takes
 * each camera through its callbacks and culling, and finishes with the overlay. A CameraPass
 * carries the culling result from RunCamera to the GL renderer and stays readable afterwards.
 * `gl_` may be null, so each use of it is guarded while the other steps still run.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/scene/CallbackGuard.h"
#include "platform/render/Camera.h"
#include "platform/render/Debug.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Gizmos.h"
#include "platform/render/Overlay.h"
#include "platform/render/OverlayContext.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/display/Screen.h"
#include "platform/render/SkyLook.h"
#include "platform/render/ViewFrustum.h"
#include "platform/scene/Scene.h"
#include "platform/engine/Engine.h"

namespace platform {
namespace {

bool Runs(const Behaviour& behaviour) {
    return behaviour.isActiveAndEnabled() && Engine::Current().ShouldRun(behaviour);
}

// The behaviours are taken first into `taken` (kept by the caller, so no frame allocates): a
// callback may add or remove components.
template <class Callback>
void ForEachRunningOn(GameObject& object, std::vector<Behaviour*>& taken, std::string_view callbackName, Callback&& callback) {
    // Callers share one list, which is safe to reuse only because each pass over it ends before
    // the next begins.
    taken.clear();
    for (const auto& component : object.components()) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && behaviour->IsAlive()) taken.push_back(behaviour);
    }
    for (Behaviour* behaviour : taken) {
        // Tested just before each call, so a behaviour that an earlier callback disabled is
        // skipped.
        if (Runs(*behaviour)) GuardedCall(*behaviour, callbackName, [&] { callback(*behaviour); });
    }
}

}  // namespace

RenderSystem::RenderSystem() : overlay_(std::make_unique<OverlayContext>()) {}

RenderSystem::~RenderSystem() = default;

bool RenderSystem::AttachGraphics(std::string& error) {
    gl_ = GlRenderer::Create(*overlay_, error);
    // A scale chosen before graphics were attached takes effect here.
    if (gl_) gl_->SetRenderScale(renderScale_);
    return gl_ != nullptr;
}

void RenderSystem::SetRenderScale(int percent) {
    // Out of range means full size, not the nearest limit: 10 gives 100, not 25.
    renderScale_ = percent >= kMinRenderScale && percent <= 100 ? percent : 100;
    if (gl_) gl_->SetRenderScale(renderScale_);
}

int RenderSystem::drawCalls() const { return gl_ ? gl_->drawCalls() : 0; }

long RenderSystem::meshTriangles() const { return gl_ ? gl_->meshTriangles() : 0; }

void RenderSystem::SceneWillUnload(Scene&) {
    // Both lists hold raw pointers into the scene, which would dangle once it is gone.
    passes_.clear();
    cameras_.clear();
}

void RenderSystem::Render() {
    Scene& scene = Engine::Current().activeScene();
    if (gl_) gl_->BeginFrame();

    // The lists keep their capacity from frame to frame: a steady frame allocates nothing.
    cameras_.clear();
    scene.ForEachObjectOfType<Camera>([&](Camera* camera) {
        if (camera->enabled()) cameras_.push_back(camera);
    });
    // Stable, so cameras of equal depth keep their scene order from frame to frame.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    std::vector<GizmoShape> gizmos;
    if (showGizmos) {
        // Guides are an editing aid: every active behaviour draws them, in edit mode too.
        for (Behaviour* behaviour : scene.behaviours()) {
            // Deliberately not Runs(): that also asks the engine's ShouldRun, which guides do not
            // depend on. Entries in the list may be null.
            if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
            GuardedCall(*behaviour, "OnDrawGizmos", [&] { behaviour->OnDrawGizmos(); });
        }
        gizmos = Gizmos::TakeRecorded();
        const std::vector<GizmoShape>& lines = Debug::Lines();
        gizmos.insert(gizmos.end(), lines.begin(), lines.end());
    }

    // With no camera, the loop below draws nothing, so the screen is cleared here.
    if (gl_ && cameras_.empty()) gl_->ClearScreen();
    // Passes are reused by index, which lets their `visible` lists keep their capacity.
    passes_.resize(cameras_.size());
    for (size_t i = 0; i < cameras_.size(); ++i) {
        // Must come before DrawCamera, which reads the frustum this call creates. The last
        // argument there marks the first camera of the frame.
        RunCamera(*cameras_[i], passes_[i]);
        if (gl_) gl_->DrawCamera(*cameras_[i], passes_[i].visible, *passes_[i].frustum, gizmos, i == 0);
    }
    RunOverlay();
}

void RenderSystem::RunCamera(Camera& camera, CameraPass& pass) {
    pass.camera = &camera;
    pass.visible.clear();
    GameObject& object = *camera.gameObject();
    ForEachRunningOn(object, cameraBehaviours_, "OnPreCull", [](Behaviour& behaviour) { behaviour.OnPreCull(); });

    // The field of view is recorded here and again after OnPreRender, since callbacks may change
    // it between. If OnPreCull sets 90 and OnPreRender sets 60, the camera culls with 90 and draws
    // with 60.
    pass.cullFieldOfView = camera.fieldOfView;
    // Past the fog's end the lit pass paints everything in the fog colour, so nothing there is
    // drawn (the test is by depth, never more than the distance the fog goes by).
    const SkyLook* sky = SkyLook::Active();
    // Built after OnPreCull so that the callback's changes to the camera count. With an active sky
    // the fog's end replaces the far plane.
    const ViewFrustum& frustum = pass.frustum.emplace(camera, sky ? sky->fogEnd : camera.farClipPlane);
    Engine::Current().activeScene().ForEachObjectOfType<Renderer>([&](Renderer* renderer) {
        if (renderer->isVisible() && frustum.Intersects(renderer->worldBounds())) pass.visible.push_back(renderer);
    });

    ForEachRunningOn(object, cameraBehaviours_, "OnPreRender", [](Behaviour& behaviour) { behaviour.OnPreRender(); });
    pass.drawFieldOfView = camera.fieldOfView;
}

void RenderSystem::RunOverlay() {
    // Passes and OnGUI must run between BeginFrame and EndFrame, where ImGui accepts calls. This
    // happens without graphics too; only the final draw is skipped.
    overlay_->BeginFrame(Screen::width(), Screen::height(), Time::deltaTime());
    Overlay::RunPasses();
    for (Behaviour* behaviour : Engine::Current().activeScene().behaviours()) {
        if (behaviour && Runs(*behaviour)) GuardedCall(*behaviour, "OnGUI", [&] { behaviour->OnGUI(); });
    }
    ImDrawData* drawData = overlay_->EndFrame();
    if (gl_) gl_->DrawOverlay(drawData);
}

}  // namespace platform
