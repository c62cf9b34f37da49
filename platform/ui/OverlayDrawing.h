#pragma once

#include <array>

#include <imgui.h>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

/// Helpers for drawing UI shapes, given in screen pixels from the bottom left, into ImGui lists.
namespace OverlayDrawing {

ImU32 ToImColor(Color color);
ImVec2 ToImGui(Vector2 bottomUpPoint);
/// A filled quad through four corners (any order around the quad).
void FillQuad(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color);
/// A disc inscribed in the (square) quad.
void FillDisc(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color);
/// A steering wheel inscribed in the quad: rim, hub and three spokes that turn with the quad.
void SteeringWheelShape(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color);

}  // namespace OverlayDrawing

}  // namespace platform
