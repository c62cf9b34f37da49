#include "platform/ui/OverlayDrawing.h"

#include "platform/math/Mathf.h"
#include "platform/render/Overlay.h"

namespace platform::OverlayDrawing {

ImU32 ToImColor(Color color) {
    return ImGui::ColorConvertFloat4ToU32({Mathf::Clamp01(color.r), Mathf::Clamp01(color.g), Mathf::Clamp01(color.b), Mathf::Clamp01(color.a)});
}

ImVec2 ToImGui(Vector2 bottomUpPoint) { return {bottomUpPoint.x, Overlay::ToImGuiY(bottomUpPoint.y)}; }

void FillQuad(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color) {
    list.AddQuadFilled(ToImGui(corners[0]), ToImGui(corners[1]), ToImGui(corners[2]), ToImGui(corners[3]), ToImColor(color));
}

}  // namespace platform::OverlayDrawing
