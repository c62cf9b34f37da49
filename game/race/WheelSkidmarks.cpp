/*
 * Lays a skid trail for one wheel while its sideways slip exceeds a threshold. Start finds the
 * collider, the vehicle root and the scene's Skidmarks; FixedUpdate then passes the index of the
 * last mark back in with each new one, and does nothing if the collider or Skidmarks is absent.
 */
#include "game/race/WheelSkidmarks.h"

#include <cmath>

#include "game/race/Skidmarks.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBinder.h"
#include "platform/engine/Time.h"

using namespace platform;

void WheelSkidmarks::Bind(TypeBinder<WheelSkidmarks>& b) {
    b.Field("skidCaller", &WheelSkidmarks::skidCaller)
        .Field("startSlipValue", &WheelSkidmarks::startSlipValue, 0, 1000)
        .Field("skidmarks", &WheelSkidmarks::skidmarks)
        .Field("wheel_col", &WheelSkidmarks::wheel_col);
}

void WheelSkidmarks::Start() {
    // Start overwrites the three bound references, so values set for them beforehand don't last.
    skidCaller = transform()->root()->gameObject();
    wheel_col = GetComponent<WheelCollider>();
    Scene* scene = gameObject()->scene();
    skidmarks = scene ? scene->FindObjectOfType<Skidmarks>() : nullptr;
    if (!skidmarks) Log("No skidmarks object found. Skidmarks will not be drawn");
}

bool WheelSkidmarks::Marks(float sidewaysSlip) const { return std::fabs(sidewaysSlip) > startSlipValue; }

void WheelSkidmarks::FixedUpdate() {
    if (!skidmarks || !wheel_col) return;
    WheelHit hit;
    wheel_col->GetGroundHit(hit);
    if (!Marks(hit.sidewaysSlip)) {
        // Forgets the last mark, so the next skid doesn't carry on from this one's index.
        lastSkidmark = -1;
        return;
    }
    Vector3 velocity = Vector3::zero();
    if (GameObject* vehicle = skidCaller.get()) {
        if (auto* body = vehicle->GetComponent<Rigidbody>()) velocity = body->velocity();
    }
    // Placed two steps ahead along the motion so the trail keeps up with the wheel.
    const Vector3 ahead = hit.point + velocity * (2.0f * Time::deltaTime());
    // Without a Rigidbody on the root the velocity stays zero and the mark lands at the contact
    // point itself.
    lastSkidmark = skidmarks->AddSkidMark(ahead, hit.normal, std::fabs(hit.sidewaysSlip) * 0.5f, lastSkidmark);
}
