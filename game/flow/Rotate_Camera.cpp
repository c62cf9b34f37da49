#include "game/flow/Rotate_Camera.h"

#include "platform/engine/Time.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void Rotate_Camera::Bind(TypeBinder<Rotate_Camera>& b) {
    b.Field("vehicleRoot", &Rotate_Camera::vehicleRoot)
        .Field("cameraRotateSpeed", &Rotate_Camera::cameraRotateSpeed)
        .Field("x", &Rotate_Camera::x)
        .Field("y", &Rotate_Camera::y);
}

void Rotate_Camera::Update() {
    ShowroomOrbit orbit{vehicleRoot, cameraRotateSpeed, x};
    orbit.Update(*transform(), Time::deltaTime());
    x = orbit.x;
}
