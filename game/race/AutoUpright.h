#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}  // namespace platform

/// Puts a car that has lain on its side or roof for `waitSeconds` back on its wheels, the way the
/// player's reset does: a lift, then level at its position, facing along its heading. After a
/// reset it waits out the same cool-down before it would reset again.
class AutoUpright : public platform::Behaviour {
    CURVED_COMPONENT(AutoUpright, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<AutoUpright>& b);

    /// Tilt from level (degrees) past which the car counts as on its side or roof.
    float tiltLimit = 60.0f;
    float waitSeconds = 2.0f;

    int resets() const { return resets_; }

    void FixedUpdate() override;

private:
    float overturned_ = 0.0f;  // seconds on the side or roof so far
    float coolDown_ = 0.0f;
    int resets_ = 0;
};
