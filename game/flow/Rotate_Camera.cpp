/*
 * Builds a fresh ShowroomOrbit from the scene fields each frame, lets it turn this object, and
 * carries the eased step over to the next frame.
 */
#include "game/flow/Rotate_Camera.h"

#include "platform/engine/Time.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void Rotate_Camera::Bind(TypeBinder<Rotate_Camera>& b) {
    b.Field("vehicleRoot", &Rotate_Camera::vehicleRoot)
        .Field("cameraRotateSpeed", &Rotate_Camera::cameraRotateSpeed, -1000, 1000)
        .Field("x", &Rotate_Camera::x, -360, 360)
        .Field("y", &Rotate_Camera::y, -360, 360);
}

void Rotate_Camera::Update() {
    ShowroomOrbit orbit{vehicleRoot, cameraRotateSpeed, x};
    orbit.Update(*transform(), Time::deltaTime());
    // The orbit object ends with this call; without this copy the easing would restart from the
    // same step each frame.
    x = orbit.x;
}
