#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace platform {

/// One guide shape recorded for the debug view, in world space.
struct GizmoShape {
    enum class Kind { Line, Sphere, WireSphere, Cube, WireCube };
    Kind kind = Kind::Line;
    Vector3 a;       // line start, or centre
    Vector3 b;       // line end, or box size
    float radius = 0.0f;
    Color color = Color::white();
};

/// Guide drawing (lines, rays, spheres, boxes) for components' OnDrawGizmos. Shapes are recorded
/// per frame; the renderer's debug view draws them, tests read them.
namespace Gizmos {
/// Colour of the shapes recorded next.
void SetColor(Color color);
Color color();
/// Transform applied to the shapes recorded next (identity by default).
void SetMatrix(const Matrix4x4& matrix);
void DrawLine(Vector3 from, Vector3 to);
void DrawRay(Vector3 from, Vector3 direction);
void DrawSphere(Vector3 centre, float radius);
void DrawWireSphere(Vector3 centre, float radius);
void DrawCube(Vector3 centre, Vector3 size);
void DrawWireCube(Vector3 centre, Vector3 size);
/// The shapes recorded since the last call; clears the record and resets colour and matrix.
std::vector<GizmoShape> TakeRecorded();
const std::vector<GizmoShape>& recorded();
}  // namespace Gizmos

}  // namespace platform
