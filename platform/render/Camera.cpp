/*
 * Turns the camera's transform, lens fields and the screen's size into matrices, and maps points
 * between world, viewport and screen pixels. No result is kept here, so each call works from the
 * current transform and Screen size. World to screen runs through the matrices, while screen to
 * world is solved directly from the half angle's tangent; both take that angle from
 * drawnFieldOfView, so picking agrees with the picture.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/display/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBinder.h"
#include "platform/engine/Engine.h"

namespace platform {

template <>
struct EnumNames<Camera::ClearFlags> {
    // Same order as the enumerators in Camera.h; keep the two in step.
    static constexpr std::array names{"Skybox", "SolidColor", "Depth", "Nothing"};
};

// 179 stays below 180 degrees, where the half angle's tangent has no finite value.
void Camera::Bind(TypeBinder<Camera>& b) {
    b.Field("fieldOfView", &Camera::fieldOfView, 1, 179)
        .Field("minimumHorizontalFieldOfView", &Camera::minimumHorizontalFieldOfView, 0, 179)
        .Field("nearClipPlane", &Camera::nearClipPlane, 0.001, 1000)
        .Field("farClipPlane", &Camera::farClipPlane, 0.01, 1000000.0)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("depth", &Camera::depth, -100, 100);
}

Camera* Camera::main() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    Camera* tagged = nullptr;
    Camera* firstEnabled = nullptr;
    engine->activeScene().ForEachObjectOfType<Camera>([&](Camera* camera) {
        // Once a tagged camera is found the remaining visits do nothing; an untagged one met
        // earlier still loses to it.
        if (tagged || !camera->enabled()) return;
        if (camera->CompareTag("MainCamera")) tagged = camera;
        if (!firstEnabled) firstEnabled = camera;
    });
    return tagged ? tagged : firstEnabled;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

float Camera::drawnFieldOfView() const {
    const float across = aspect();
    // Negated comparisons also catch NaN, such as the aspect of a 0 by 0 screen.
    if (!(minimumHorizontalFieldOfView > 0.0f) || !(across > 0.0f)) return fieldOfView;
    const float halfWidth = std::tan(std::min(minimumHorizontalFieldOfView, kWidestFieldOfView) * Mathf::Deg2Rad * 0.5f);
    // A minimum of 60 degrees at aspect 0.5 gives 0.577 / 0.5 = 1.155, so about 98 degrees
    // vertically; at aspect 2 it needs only 32, and a fieldOfView of 60 stands.
    const float needed = 2.0f * std::atan(halfWidth / across) * Mathf::Rad2Deg;
    return std::max(fieldOfView, std::min(needed, kWidestFieldOfView));
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(drawnFieldOfView(), aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Scale never reaches the view; the z flip turns our +z-forward into OpenGL's −z-forward.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3{1, 1, -1});
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
    // Points behind the camera mirror through w; callers check z < 0 to tell them apart.
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    // Clip x and y over w run from -1 to 1 on screen, hence the shift and halving.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float halfHeight = std::tan(drawnFieldOfView() * Mathf::Deg2Rad * 0.5f);
    const float ndcX = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    // Built on the transform's own +z-forward axes, so no z flip. With 60 degrees, aspect 2 and z
    // = 10, the middle of the right edge lies 11.5 right and 10 ahead.
    const Vector3 local{ndcX * halfHeight * aspect() * screen.z, ndcY * halfHeight * screen.z, screen.z};
    return transform()->position() + transform()->rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    return Ray(onNear, Vector3::Normalize(onNear - transform()->position()));
}

}  // namespace platform
