#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "splines/former/SplineFormer.h"

// A former whose waypoint path runs exactly through `points` (a ring when `closed`). The former
// itself is switched off so no rebuild from its nodes replaces the path.
inline SplineFormer* MakePath(const std::vector<platform::Vector3>& points, bool closed,
                              const std::string& name = "Path") {
    SplineFormer* former = platform::GameObject::Create(name)->AddComponent<SplineFormer>();
    former->SetEnabled(false);
    former->WaypointsModule->Enabled = true;
    former->WaypointsModule->WaypointsNumber = static_cast<int>(points.size());
    former->WaypointsModule->RebuildFromPoints(points, closed);
    return former;
}
