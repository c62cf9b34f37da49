#pragma once

#include <vector>

#include "platform/render/Gizmos.h"
#include "platform/render/SpriteGeometry.h"

namespace platform {

/// The recorded guide shapes as thin camera-facing bands: lines as they are, spheres as three
/// great circles, boxes as their twelve edges (solid and wire shapes alike, so nothing hides the
/// scene). Bands widen with distance so guides stay visible far away.
void AppendGizmoLines(const std::vector<GizmoShape>& shapes, Vector3 cameraPosition, SpriteGeometry& out);

}  // namespace platform
