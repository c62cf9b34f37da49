#include "game/race/AntiRollBar.h"

#include "game/race/VehicleControl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void AntiRollBar::Bind(TypeBinder<AntiRollBar>& b) { b.Field("stiffness", &AntiRollBar::stiffness, 0, 1000000.0); }

void AntiRollBar::FixedUpdate() {
    VehicleControl* vehicle = vehicle_.Get(*this);
    if (!vehicle || vehicle->wheels.size() != 4) return;
    // Wheel order: front right, front left, back right, back left.
    for (size_t axle = 0; axle < 4; axle += 2) {
        WheelCollider* right = vehicle->wheels[axle].collider.get();
        WheelCollider* left = vehicle->wheels[axle + 1].collider.get();
        if (right && left) Brace(*right, *left);
    }
}

void AntiRollBar::Brace(WheelCollider& right, WheelCollider& left) const {
    Rigidbody* body = right.attachedRigidbody();
    // The bar twists only while both wheels stand on something: with one wheel in the air it
    // would only heave the other side.
    if (!body || body != left.attachedRigidbody() || !right.isGrounded() || !left.isGrounded()) return;
    const float push = (right.compression() - left.compression()) * stiffness;
    const Vector3 up = transform()->up();
    // Positive push: the right side sits lower, so it is lifted and the left pulled down.
    body->AddForceAtPosition(up * push, right.transform()->position());
    body->AddForceAtPosition(up * -push, left.transform()->position());
}
