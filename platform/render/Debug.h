#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Gizmos.h"

namespace platform {

/// Lines that code draws from any callback for one frame (rays, hit normals); they show with the
/// guides (F1). Each frame starts a fresh list, so lines never pile up when nothing draws them.
namespace Debug {
void DrawLine(Vector3 from, Vector3 to, Color color);
void DrawRay(Vector3 from, Vector3 direction, Color color);
/// The lines drawn during the current frame.
const std::vector<GizmoShape>& Lines();
}  // namespace Debug

}  // namespace platform
