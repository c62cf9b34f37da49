#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
class GameObject;
class WheelCollider;
}  // namespace platform

class Skidmarks;

/// Lays a skid-mark trail behind one wheel collider while it slides sideways.
class WheelSkidmarks : public platform::Behaviour {
    CURVED_COMPONENT(WheelSkidmarks, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<WheelSkidmarks>& b);

    platform::Ref<platform::GameObject> skidCaller;
    float startSlipValue = 0.4f;
    platform::Ref<Skidmarks> skidmarks;
    /// Running number of this wheel's last section; -1 while the wheel is not marking.
    int lastSkidmark = -1;
    platform::Ref<platform::WheelCollider> wheel_col;

    /// True while a sideways slip of this size marks the ground.
    bool Marks(float sidewaysSlip) const;

    void Start() override;
    void FixedUpdate() override;
};
