#pragma once

#include <string>

#include "platform/render/GlProgram.h"

struct ImDrawData;

namespace platform {

/// Draws Dear ImGui's draw data with OpenGL ES 3: textured, vertex-coloured triangles in pixels,
/// clipped by each command's scissor rectangle, over whatever the cameras drew. Commands under
/// `Overlay::untexturedShapes()` are drawn in their vertex colours without a texture.
class OverlayRenderer {
public:
    OverlayRenderer() = default;
    ~OverlayRenderer();
    OverlayRenderer(const OverlayRenderer&) = delete;
    OverlayRenderer& operator=(const OverlayRenderer&) = delete;

    bool Build(std::string& error);
    /// Returns the number of draw calls issued.
    int Draw(const ImDrawData& drawData);

private:
    /// Uses the textured or the flat program, unless it is in use, with the frame's projection.
    void UseProgram(bool textured, const float* projection);

    GlProgram program_;
    GlProgram flat_;
    int flatProjectionLocation_ = -1;
    int inUse_ = -1;  // 1 textured, 0 flat, -1 neither yet this frame
    int projectionLocation_ = -1;
    int textureLocation_ = -1;
    int colorLocation_ = -1;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
};

}  // namespace platform
