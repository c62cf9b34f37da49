#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// A hazard that moves to and fro for ever: every physics step it puts its object where the
/// motion of the derived class has it after the time since the scene started. The pose follows
/// from the time alone, so a run with a fixed step always meets the hazard in the same place. An
/// object with a kinematic Rigidbody travels there through the physics world and pushes what it
/// meets; without one its transform is set.
class HazardMotion : public platform::Behaviour {
    CURVED_COMPONENT(HazardMotion, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<HazardMotion>& b);

    /// Seconds for one full to-and-fro.
    float period = 3.0f;
    /// Share of the period the motion has gone through at the start.
    float phase = 0.0f;

    /// From -1 to 1 and back: sin(2π (seconds / period + phase)).
    float SwingAt(float seconds) const;
    /// Where the object is `seconds` after the start, from the pose it started in.
    void PoseAt(float seconds, platform::Vector3& position, platform::Quaternion& rotation) const;

    void Start() override;
    void FixedUpdate() override;

protected:
    /// The pose at `swing` (from -1 to 1) given the starting pose.
    virtual void Pose(float swing, platform::Vector3& position, platform::Quaternion& rotation) const = 0;

private:
    platform::Vector3 startPosition_;
    platform::Quaternion startRotation_;
    float elapsed_ = 0.0f;
};
