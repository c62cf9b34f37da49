/*
 * Turns the draw lists ImGui made for a frame into indexed triangle draws. Build comes first, with
 * a GL context current: it compiles a textured and a flat program and records the vertex layout in
 * a vertex array. Draw then sets blending and scissoring, uploads each list into the same two
 * buffers and issues one draw per command whose clip rectangle is not empty. Between commands
 * UseProgram switches programs only when the kind of drawing changes, with `inUse_` as its memory.
 */
#include "platform/render/OverlayRenderer.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <cstdint>

#include "platform/math/Matrix4x4.h"
#include "platform/render/Overlay.h"
#include "platform/render/WorldShaderSource.h"

namespace platform {

// The zero tests keep an object whose Build never reached the buffers from calling GL here.
// Otherwise the context that made these names must still be current.
OverlayRenderer::~OverlayRenderer() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool OverlayRenderer::Build(std::string& error) {
    // Both programs take the same vertex shader, so one vertex array feeds either. A failure
    // returns before any buffer is created.
    if (!program_.Build("overlay", WorldShaderSource::kOverlayVertex, WorldShaderSource::kUnlitFragment, error)) return false;
    if (!flat_.Build("overlay shapes", WorldShaderSource::kOverlayVertex, WorldShaderSource::kFlatFragment, error)) return false;
    // A uniform's location belongs to one program, hence a separate projection location for each.
    flatProjectionLocation_ = flat_.Uniform("uProjection");
    projectionLocation_ = program_.Uniform("uProjection");
    textureLocation_ = program_.Uniform("uTexture");
    colorLocation_ = program_.Uniform("uColor");
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The index buffer binding, unlike the vertex buffer's, is stored in the vertex array, so
    // binding the array in Draw brings it back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
    // Colours are four bytes, normalized on the way in: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert), reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    return true;
}

int OverlayRenderer::Draw(const ImDrawData& drawData) {
    const int width = static_cast<int>(drawData.DisplaySize.x * drawData.FramebufferScale.x);
    const int height = static_cast<int>(drawData.DisplaySize.y * drawData.FramebufferScale.y);
    // An empty framebuffer or a frame without lists leaves before any GL state is touched.
    if (width <= 0 || height <= 0 || drawData.CmdListsCount == 0) return 0;

    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that coverage adds up: source 0.5 over destination 0.5 gives
    // 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);

    // Pixels from the display's top-left corner to clip space (y flipped).
    const ImVec2 origin = drawData.DisplayPos;
    const ImVec2 size = drawData.DisplaySize;
    const Matrix4x4 projection = Matrix4x4::Orthographic(origin.x, origin.x + size.x, origin.y + size.y, origin.y, -1.0f, 1.0f);
    // Forgets the previous call's program, since other drawing may have bound its own and the
    // projection may differ. Without this UseProgram could return early and leave the wrong
    // program active.
    inUse_ = -1;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    // The vertex buffer binding is not part of the vertex array's state: bind it explicitly.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);

    const ImVec2 scale = drawData.FramebufferScale;
    int calls = 0;
    for (int n = 0; n < drawData.CmdListsCount; ++n) {
        const ImDrawList& list = *drawData.CmdLists[n];
        // Each upload replaces the previous list's data, so a list's commands must all be drawn
        // before the next list is loaded.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawVert)),
                     list.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawIdx)),
                     list.IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list.CmdBuffer) {
            if (command.UserCallback) {
                // Nothing of ours sets callbacks; honour them as ImGui defines (the reset marker aside).
                if (command.UserCallback != ImDrawCallback_ResetRenderState) command.UserCallback(&list, &command);
                continue;
            }
            // Clip rectangles come in display coordinates; removing the origin and scaling gives
            // framebuffer pixels.
            const float x0 = (command.ClipRect.x - origin.x) * scale.x;
            const float y0 = (command.ClipRect.y - origin.y) * scale.y;
            const float x1 = (command.ClipRect.z - origin.x) * scale.x;
            const float y1 = (command.ClipRect.w - origin.y) * scale.y;
            if (x1 <= x0 || y1 <= y0) continue;
            // GL measures the scissor from the bottom edge. With height 720, a clip from y 100 to
            // 300 becomes a box starting at 420, 200 high.
            glScissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(height) - y1), static_cast<GLsizei>(x1 - x0),
                      static_cast<GLsizei>(y1 - y0));
            const bool textured = command.GetTexID() != Overlay::untexturedShapes();
            UseProgram(textured, projection.data());
            if (textured) glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(command.GetTexID())));
            // The offset is passed in bytes: IdxOffset 6 with two-byte indices is 12.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                           sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx)));
            ++calls;
        }
    }
    // Left on, the scissor would also clip later clears and draws. The blend, depth and cull
    // settings stay as set above.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return calls;
}

// Uniform values are set only on a switch, which is enough because the projection is constant
// within one Draw. Commands textured, textured, flat cost two switches.
void OverlayRenderer::UseProgram(bool textured, const float* projection) {
    if (inUse_ == (textured ? 1 : 0)) return;
    inUse_ = textured ? 1 : 0;
    if (textured) {
        program_.Use();
        glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, projection);
        // The sampler reads unit 0, the one Draw made active before binding textures.
        glUniform1i(textureLocation_, 0);
        glUniform4f(colorLocation_, 1, 1, 1, 1);
    } else {
        flat_.Use();
        glUniformMatrix4fv(flatProjectionLocation_, 1, GL_FALSE, projection);
    }
}

}  // namespace platform
