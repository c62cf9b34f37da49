#pragma once

#include <functional>

struct ImDrawList;
struct ImFont;

namespace platform {

/// The screen-space pass drawn over every camera, built with Dear ImGui.
///
/// Every frame the RenderSystem, after the cameras: calls ImGui::NewFrame (display size = the
/// Screen, delta time = the frame's), runs the overlay passes in ascending order, calls OnGUI on
/// the running behaviours, then ImGui::Render, and draws the draw data (windowed runs only).
/// Between those points UI code may use any ImGui call and draw list. ImGui's coordinates are
/// pixels from the top-left corner; UI objects, whose positions count from the bottom-left, flip y
/// with `ToImGuiY`. Headless runs do all of this too, with the font atlas built, so UI code is
/// testable; only the GL draw is skipped.
namespace Overlay {

using Pass = std::function<void()>;

/// Registers a pass; lower `order` runs first. Returns an id for RemovePass.
int AddPass(int order, Pass pass);
void RemovePass(int id);

/// Runs the passes in order (the RenderSystem calls it inside the frame).
void RunPasses();

/// True between the RenderSystem's NewFrame and Render.
bool inFrame();
/// The list drawn on top of everything (ImGui's foreground list); only valid `inFrame()`.
ImDrawList* drawList();
/// The UI font (DejaVuSans) and its size in pixels; only valid `inFrame()`.
ImFont* font();
float fontPixelSize();
/// The bold UI font (DejaVuSans-Bold), or the regular one when it is missing; only valid `inFrame()`.
ImFont* boldFont();
/// The texture id of shapes that need no texture (push it on a draw list around them): they are
/// filled with their vertex colours alone, which spares a software rasteriser a texture lookup
/// for every pixel of a panel. Text keeps the font atlas. Lines are anti-aliased by their
/// geometry, not by the atlas's baked lines, so they draw the same either way.
void* untexturedShapes();
/// Pixels from the bottom edge to ImGui's pixels from the top edge, and back.
float ToImGuiY(float bottomUpY);

}  // namespace Overlay

}  // namespace platform
