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
/// A rectangle with rounded corners filling the quad's screen bounds, with a light rim (buttons, panels).
void FillRounded(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color);
/// The keyboard and game controller focus: a bright rounded frame just outside the quad's bounds.
void FocusFrame(ImDrawList& list, const std::array<Vector2, 4>& corners);
/// A triangle with its base on the quad's bottom edge and its tip at the middle of the top edge.
void FillTriangle(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color);
/// A five-pointed star inscribed in the rectangle, one point up (toward the top edge).
void FillStar(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color);
/// A tachometer dial inscribed in the quad: a disc in `color`, a scale of ticks over the needle's
/// sweep (straight up turned by 175 degrees at 0 rpm, to 90 degrees clockwise of up at 5300 rpm)
/// with a red band from 4500 rpm, and the thousands written inside.
void TachometerDial(ImDrawList& list, const std::array<Vector2, 4>& corners, Color color);

}  // namespace OverlayDrawing

}  // namespace platform
