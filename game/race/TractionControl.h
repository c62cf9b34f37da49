#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/CachedComponent.h"

namespace platform {
template <class T>
class TypeBinder;
}  // namespace platform

class VehicleControl;

/// A rider's throttle hand: after `VehicleControl` has set the wheels' drive, eases it off a wheel
/// whose tyre spins faster than the road goes by (more than `slipLimit` m/s), and gives none to a
/// wheel in the air, so it does not land spinning. A spinning tyre has no grip left to turn with;
/// a light vehicle on a controller sized for cars (a bike) spins its tyres at every full throttle.
class TractionControl : public platform::Behaviour {
    CURVED_COMPONENT(TractionControl, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<TractionControl>& b);

    /// Tyre slip (m/s, the tread's speed over the road's) above which the drive is eased off.
    float slipLimit = 1.0f;
    /// The share of the drive kept each step while the tyre slips more than that.
    float cut = 0.5f;

    /// The drive torque a wheel keeps: all of it while its tyre slips less than `slipLimit` in the
    /// direction it drives, `cut` of it while it slips more, none off the ground.
    static float KeptDrive(float motorTorque, float forwardSlip, bool grounded, float slipLimit, float cut);

    void FixedUpdate() override;

private:
    platform::CachedComponent<VehicleControl> vehicle_;
};
