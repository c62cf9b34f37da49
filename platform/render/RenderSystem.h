#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/render/ViewFrustum.h"

namespace platform {

class Behaviour;
class Camera;
class Renderer;
class GlRenderer;
class OverlayContext;

/// Draws the scene once per frame, at the engine's Render point. For each enabled camera, in
/// ascending depth: OnPreCull on the behaviours of the camera's object, culling (with the field of
/// view at that moment), OnPreRender on those behaviours, drawing. Then the overlay (Overlay.h):
/// overlay passes and OnGUI. Without graphics attached (headless) every step runs except the GL
/// calls, so tests see the same callbacks and culling results.
class RenderSystem final : public EngineSystem {
public:
    /// What one camera did in the last frame.
    struct CameraPass {
        Camera* camera = nullptr;
        float cullFieldOfView = 0.0f;
        float drawFieldOfView = 0.0f;
        /// The renderers that passed culling, in scene order.
        std::vector<Renderer*> visible;
        /// What they were culled against; large meshes' tiles are culled against it too.
        std::optional<ViewFrustum> frustum;
    };

    RenderSystem();
    ~RenderSystem() override;

    /// Starts drawing through the OpenGL ES 3 context current on this thread. False, with `error`
    /// set, if the shaders cannot be built.
    bool AttachGraphics(std::string& error);
    bool drawing() const { return gl_ != nullptr; }

    /// The preference that holds the render scale, in whole percent (unset: 100).
    static constexpr const char* kRenderScaleKey = "RenderScale";
    static constexpr int kMinRenderScale = 25;
    /// Draws the world at `percent` of the window's width and height, stretched to the window,
    /// with the interface on top at full resolution: small machines fill fewer pixels. Values
    /// outside 25 to 100 (and 0, a preference never written) mean 100.
    void SetRenderScale(int percent);
    int renderScale() const { return renderScale_; }

    /// Debug view: OnDrawGizmos is called and the recorded guide shapes are drawn. F1 toggles it (see GuideToggle).
    bool showGizmos = false;

    void Render() override;
    void SceneWillUnload(Scene& scene) override;

    /// Valid until the next frame or scene change (the pointers are not tracked across destroys).
    const std::vector<CameraPass>& lastFrame() const { return passes_; }
    /// GL draw calls issued in the last frame (0 headless).
    int drawCalls() const;
    /// Triangles of the meshes the last frame sent to be drawn, every camera (0 headless).
    long meshTriangles() const;

private:
    void RunCamera(Camera& camera, CameraPass& pass);
    void RunOverlay();

    std::unique_ptr<OverlayContext> overlay_;
    std::unique_ptr<GlRenderer> gl_;
    std::vector<CameraPass> passes_;
    int renderScale_ = 100;
    std::vector<Camera*> cameras_;  // this frame's enabled cameras, by depth
    std::vector<Behaviour*> cameraBehaviours_;
};

}  // namespace platform
