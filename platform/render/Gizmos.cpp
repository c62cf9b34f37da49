/*
 * Collects guide shapes in one shared state and hands them over as a list. A draw call turns its
 * arguments into world space and stores them with the colour and matrix set at that moment, so
 * later changes leave recorded shapes alone. Taking the list empties it and restores white and the
 * identity matrix, and the end of an engine run resets everything.
 */
#include "platform/render/Gizmos.h"

#include <utility>

#include "platform/engine/RunValues.h"

namespace platform::Gizmos {
namespace {

struct State {
    Color color = Color::white();
    Matrix4x4 matrix;
    std::vector<GizmoShape> shapes;
};

void ResetState();

State& state() {
    // The initialiser runs once, on first use, so the reset is registered a single time.
    static State s = [] {
        ResetWhenEngineEnds(&ResetState);
        return State{};
    }();
    return s;
}

// Colour, matrix and shapes recorded but never drawn do not carry over into the next run.
void ResetState() { state() = State{}; }

void Record(GizmoShape::Kind kind, Vector3 a, Vector3 b, float radius) {
    State& s = state();
    // The lengths of the transformed unit axes give the scale. A matrix that scales by (2, 3, 1)
    // records a cube of size (1, 1, 1) as (2, 3, 1), and a sphere of radius 5 as 10, since radii
    // follow the x axis.
    const Vector3 scale{Vector3(s.matrix.MultiplyVector({1, 0, 0})).magnitude(),
                        Vector3(s.matrix.MultiplyVector({0, 1, 0})).magnitude(),
                        Vector3(s.matrix.MultiplyVector({0, 0, 1})).magnitude()};
    if (kind == GizmoShape::Kind::Line) {
        s.shapes.push_back({kind, s.matrix.MultiplyPoint3x4(a), s.matrix.MultiplyPoint3x4(b), radius, s.color});
    } else {
        s.shapes.push_back({kind, s.matrix.MultiplyPoint3x4(a), Vector3::Scale(b, scale), radius * scale.x, s.color});
    }
}

}  // namespace

void SetColor(Color value) { state().color = value; }
Color color() { return state().color; }
void SetMatrix(const Matrix4x4& matrix) { state().matrix = matrix; }
void DrawLine(Vector3 from, Vector3 to) { Record(GizmoShape::Kind::Line, from, to, 0.0f); }
void DrawRay(Vector3 from, Vector3 direction) { Record(GizmoShape::Kind::Line, from, from + direction, 0.0f); }
void DrawSphere(Vector3 centre, float radius) { Record(GizmoShape::Kind::Sphere, centre, {}, radius); }
void DrawWireSphere(Vector3 centre, float radius) { Record(GizmoShape::Kind::WireSphere, centre, {}, radius); }
void DrawCube(Vector3 centre, Vector3 size) { Record(GizmoShape::Kind::Cube, centre, size, 0.0f); }
void DrawWireCube(Vector3 centre, Vector3 size) { Record(GizmoShape::Kind::WireCube, centre, size, 0.0f); }

std::vector<GizmoShape> TakeRecorded() {
    State& s = state();
    s.color = Color::white();
    s.matrix = Matrix4x4::identity();
    return std::exchange(s.shapes, {});
}

const std::vector<GizmoShape>& recorded() { return state().shapes; }

}  // namespace platform::Gizmos
