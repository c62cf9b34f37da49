#include "platform/math/Quaternion.h"
#include "platform/render/Gizmos.h"
#include "splines/path/WaypointsModule.h"

using namespace platform;

namespace {

constexpr float kArrowHeadLength = 0.25f;
constexpr float kArrowHeadAngle = 20.0f;

// A shaft from `position` along `direction` and two head strokes drawn back from its tip.
void DrawArrow(Vector3 position, Vector3 direction, float headLength, float headAngleDegrees) {
    Gizmos::DrawRay(position, direction);
    // A zero direction looks along +z, so the head still has a defined shape.
    const Quaternion look = Quaternion::LookRotation(direction, Vector3::up());
    const Vector3 right = look * Quaternion::Euler(0.0f, 180.0f + headAngleDegrees, 0.0f) * Vector3::forward();
    const Vector3 left = look * Quaternion::Euler(0.0f, 180.0f - headAngleDegrees, 0.0f) * Vector3::forward();
    const Vector3 tip = position + direction;
    Gizmos::DrawRay(tip, right * headLength);
    Gizmos::DrawRay(tip, left * headLength);
}

}  // namespace

void WaypointsModule::DrawGizmos() const {
    if (!Enabled || !DrawPath) return;
    for (const Waypoint* waypoint : _waypoints) {
        if (!waypoint->Next) continue;
        DrawArrow(waypoint->Position, waypoint->Next->Position - waypoint->Position, kArrowHeadLength,
                  kArrowHeadAngle);
    }
}
