#pragma once

struct ImGuiContext;
struct ImFont;
struct ImDrawData;

namespace platform {

/// The Dear ImGui context behind the overlay, with the UI font in its atlas. Owned by the
/// RenderSystem; works without any GL context (the atlas is only pixels until uploaded).
class OverlayContext {
public:
    OverlayContext();
    ~OverlayContext();
    OverlayContext(const OverlayContext&) = delete;
    OverlayContext& operator=(const OverlayContext&) = delete;

    /// ImGui::NewFrame for a screen of this size; overlay calls are valid until EndFrame.
    void BeginFrame(int width, int height, float deltaTime);
    /// ImGui::Render; returns the frame's draw data.
    ImDrawData* EndFrame();

    ImFont* font() const { return font_; }
    float fontPixelSize() const;

private:
    ImGuiContext* context_;
    ImFont* font_;
};

}  // namespace platform
