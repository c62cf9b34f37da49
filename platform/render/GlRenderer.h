#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Gizmos.h"

struct ImDrawData;

namespace platform {

class Camera;
class Renderer;
class OverlayContext;
class ViewFrustum;

/// The OpenGL ES 3 side of the RenderSystem: buffers, textures, shaders and the draw calls of one
/// frame. Needs a current GL context for its whole life.
class GlRenderer {
public:
    /// Null, with `error` set, when the shaders cannot be built.
    static std::unique_ptr<GlRenderer> Create(OverlayContext& overlay, std::string& error);
    virtual ~GlRenderer() = default;

    virtual void BeginFrame() = 0;
    /// Black, for frames without any camera.
    virtual void ClearScreen() = 0;
    /// The world as one camera sees it, `visible` having passed `frustum` (a large mesh's tiles
    /// outside it are left out too); the first camera of a frame always clears.
    virtual void DrawCamera(const Camera& camera, const std::vector<Renderer*>& visible, const ViewFrustum& frustum,
                            const std::vector<GizmoShape>& gizmos, bool firstCamera) = 0;
    /// The world passes of a frame draw at this percent of the window and are stretched onto it
    /// before the overlay, which is drawn at full size.
    virtual void SetRenderScale(int percent) = 0;
    /// The overlay, at full size, over the world.
    virtual void DrawOverlay(ImDrawData* drawData) = 0;
    virtual int drawCalls() const = 0;
    /// Triangles of meshes sent to be drawn this frame (every camera; not lines, particles, text or the overlay).
    virtual long meshTriangles() const = 0;
};

}  // namespace platform
