#pragma once

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

namespace platform {

/// A perspective view of the scene, drawn over the whole screen. Cameras draw in ascending
/// `depth`; each clears to `backgroundColor` (the sky) unless `clearFlags` says otherwise.
///
/// Conventions: the world is left-handed (x right, y up, z forward) and the camera looks down its
/// +z. `worldToCameraMatrix` follows OpenGL's view convention (the camera looks down −z in view
/// space), so view-space z of a point in front of the camera is negative; screen points are pixels
/// from the bottom-left corner with z = the distance along the camera's forward axis.
class Camera final : public Behaviour {
    CURVED_COMPONENT(Camera, Behaviour)

    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    static void Bind(TypeBinder<Camera>& b);

    /// Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    /// On a tall screen the view opens up until it is at least this wide across (degrees; 0 keeps
    /// `fieldOfView` at every shape), so a phone held upright still sees what stands beside the
    /// middle of the picture.
    float minimumHorizontalFieldOfView = 0.0f;
    /// However narrow the screen, the drawn view opens no wider than this (degrees).
    static constexpr float kWidestFieldOfView = 150.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    /// Skybox and SolidColor both clear to `backgroundColor` here (there is no sky box).
    ClearFlags clearFlags = ClearFlags::Skybox;
    /// Draw order: lower first.
    float depth = 0.0f;

    /// The first enabled camera tagged "MainCamera" in the active scene, else the first enabled
    /// camera, else null.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    /// The vertical field of view drawn with: `fieldOfView`, or wider where the screen is too
    /// narrow for `minimumHorizontalFieldOfView`.
    float drawnFieldOfView() const;
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// `screen.z` is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// From the near plane through the pixel; `direction` has unit length.
    Ray ScreenPointToRay(Vector3 screen) const;
    /// x, y in [0, 1] from the bottom-left corner; z as in WorldToScreenPoint.
    Vector3 WorldToViewportPoint(Vector3 world) const;
};

}  // namespace platform
