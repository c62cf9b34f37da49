/*
 * Visualises one path query at the marker's position. Update feeds the previous answer back into
 * the query, stores the new one and draws the line and rays from it; the gizmo and GUI callbacks
 * only read that stored answer. While playing, the mouse moves the marker at the end of Update, so
 * the drawings show the position before the move and the next Update catches up.
 */
#include "splines/demos/PathIntersectionDataChecker.h"

#include "platform/display/Screen.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Plane.h"
#include "platform/render/Camera.h"
#include "platform/render/Debug.h"
#include "platform/render/Gizmos.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/GUI.h"
#include "splines/former/SplineFormer.h"

using namespace platform;

namespace Curvato::Demos::Scripts {


namespace {
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
constexpr float kLineWidth = 0.1f;
constexpr float kGuideRadius = 0.1f;
}  // namespace

void PathIntersectionDataChecker::Bind(TypeBinder<PathIntersectionDataChecker>& b) {
    b.Field("_splineFormer", &PathIntersectionDataChecker::_splineFormer)
        .Field("_lineMaterial", &PathIntersectionDataChecker::_lineMaterial);
}

// This method hides the class of the same name inside this scope, which is why the type is spelled
// with its namespace in the body.
LineRenderer* PathIntersectionDataChecker::LineRenderer() {
    if (_lineRenderer) return _lineRenderer.get();
    platform::LineRenderer* line = GetComponent<platform::LineRenderer>();
    if (!line) line = gameObject()->AddComponent<platform::LineRenderer>();
    line->useWorldSpace = false;
    line->SetColors(kRed, kRed);
    line->SetWidth(kLineWidth, kLineWidth);
    // The copy keeps changes to this line's material away from the shared asset; without one a
    // default material is used.
    line->SetMaterial(_lineMaterial ? std::make_shared<Material>(*_lineMaterial) : std::make_shared<Material>());
    _lineRenderer = line;
    return line;
}

void PathIntersectionDataChecker::Update() {
    if (!_splineFormer || !_splineFormer->WaypointsModule) return;
    const Vector3 marker = transform()->position();
    _data = _splineFormer->WaypointsModule->GetPathIntersectionData(marker, _data);

    Debug::DrawRay(marker, _data.VectorToPath, kRed);
    // Behind can be null, for instance before any query has filled the record.
    if (_data.Waypoints.Behind) Debug::DrawRay(_data.Waypoints.Behind->Position, _data.Projection, kCyan);

    // The line runs from the marker's own origin in local coordinates, so it meets the path only
    // while the marker is neither rotated nor scaled.
    LineRenderer()->SetPositions({Vector3::zero(), _data.VectorToPath});

    if (Application::isPlaying()) FollowMouse();
}

void PathIntersectionDataChecker::FollowMouse() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    const Plane ground(Vector3::up(), Vector3::zero());
    float enter = 0.0f;
    // Raycast reports a hit by its result and puts the distance along the ray in enter. When the
    // ray misses the plane, the marker stays put.
    if (ground.Raycast(ray, enter)) transform()->SetPosition(ray.GetPoint(enter));
}

void PathIntersectionDataChecker::OnDrawGizmos() {
    // Drawn before SetColor, so this sphere takes whatever gizmo colour is current, while the two
    // waypoint spheres are cyan.
    Gizmos::DrawSphere(_data.ClosestPoint, kGuideRadius);
    Gizmos::SetColor(kCyan);
    if (_data.Waypoints.Behind) Gizmos::DrawSphere(_data.Waypoints.Behind->Position, kGuideRadius);
    if (_data.Waypoints.InFront) Gizmos::DrawSphere(_data.Waypoints.InFront->Position, kGuideRadius);
}

void PathIntersectionDataChecker::OnGUI() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vector3 screen = camera->WorldToScreenPoint(transform()->position());
    const std::string text = _data.ToString();
    const Vector2 size = GUI::skin().label.CalcSize(text);
    // The GUI counts y from the top, the screen point from the bottom.
    const Rect rect{screen.x, static_cast<float>(Screen::height()) - screen.y, size.x, size.y};
    // The box goes first so that the text lies over it.
    GUI::Box(rect, "");
    GUI::Label(rect, text);
}

}  // namespace Curvato::Demos::Scripts
